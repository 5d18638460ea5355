// A text field for a record's name: beyond 9 bytes of code page 932 the
// typing is refused (the field keeps its text before it); everything else
// the name rules judge when the name is registered, so that their message
// says what is wrong.
#pragma once

#include "platform/win32.h"

#include <string>

// Sets the field's limit at its making.
void limitToNameBytes(HWND field);
// On the field's EN_CHANGE: the text when it fits, else the field is set
// back to `kept`, the last text that did; `kept` follows.
void keepNameWithinBytes(HWND field, std::string& kept);
