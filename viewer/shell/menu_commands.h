// The commands of the menu bar and of the system menu's own entries, and the
// check marks of the menu bar's pop-ups.
#pragma once

#include "platform/win32.h"

// WM_COMMAND: settings, start, stop, exit, the three option toggles and the
// view tilt, by the whole wParam; anything else goes to DefWindowProcA.
LRESULT menuBarCommand(HWND window, WPARAM wParam, LPARAM lParam);
// WM_SYSCOMMAND: show and hide the menu bar, start, stop and settings; the
// standard system commands go to DefWindowProcA.
LRESULT systemMenuCommand(HWND window, WPARAM wParam, LPARAM lParam);
// WM_INITMENUPOPUP by the whole lParam: 2 marks the options, 3 the view
// tilt; the system menu (high half 1) never matches.
void markMenuPopup(LPARAM lParam);
