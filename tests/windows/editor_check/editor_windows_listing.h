// The editor's windows as the system made them, read back with its own calls
// in the same words on Windows and here, so that the two can be compared
// line by line: every window of the editor (the start window, the main
// window on the records of "glyphix.ini", the registration, deletion,
// help, restrictions and font windows), each made as the editor makes it,
// listed and closed again. One line a window, then one a child in creation
// order; texts in UTF-8, classes in capitals, styles in hexadecimal:
//
//     window CLASS STYLE CLIENT-WIDTH CLIENT-HEIGHT CAPTION
//     control CLASS ID STYLE LEFT TOP RIGHT BOTTOM TEXT
//
// the control's window rectangle in its parent's client area.
#pragma once

#include "platform/win32.h"

#include <string>
#include <vector>

std::vector<std::string> editorWindowsListing(HINSTANCE instance);
