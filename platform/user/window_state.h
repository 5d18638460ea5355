// Whether a window takes what the user does through the window system.
#pragma once

#include "platform/win32.h"

// Whether the window and every window it lies in are enabled and alive: only
// such a window takes the user's input.
bool takesInput(HWND window);
