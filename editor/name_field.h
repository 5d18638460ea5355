// A text field for a record's name: typing beyond 9 bytes of code page 932
// is refused, and the refusal says so in a message box; everything else the
// name rules judge when the name is registered, so that their message says
// what is wrong.
#pragma once

class QLineEdit;

void limitToNameBytes(QLineEdit* field);
