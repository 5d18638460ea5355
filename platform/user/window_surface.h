// What a presenter or a tool needs of a window beyond the Windows calls: the
// back buffer that holds its client area's pixels.
#pragma once

#include "platform/win32.h"

// The window's back buffer (client-sized, at least 1x1), or nullptr for a
// stale handle.
HBITMAP userWindowBackBuffer(HWND window);
