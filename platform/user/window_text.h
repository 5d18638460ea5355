// A window's text: the caption of a top-level window, the text of a control.
// Kept as the program gave it (UTF-8 or code page 932 bytes); the presenter
// shows it by the one rule of ui_text.h.
#pragma once

#include "platform/win32.h"

// The default handling of WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH.
LRESULT defaultTextMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
