// Pop-up menus opened by the layer itself (the system menu) and the menu
// loop that runs while one is open.
#pragma once

#include "platform/win32.h"

// Opens the window's system menu at screen point (x, y) and runs the menu
// loop until it closes; a chosen entry is posted as WM_SYSCOMMAND after the
// loop, as in Windows. Does nothing without a presenter, for a window without
// a system menu, or while another menu loop runs.
void trackSystemMenu(HWND window, int x, int y);
