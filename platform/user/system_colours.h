// The system's colours (GetSysColor): Windows' own defaults until the
// presenter tells the window system's, so that what a program paints in them
// matches the controls the presenter draws.
#pragma once

#include "platform/win32.h"

void userSetSystemColour(int index, COLORREF colour);
