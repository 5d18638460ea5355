// The keyboard focus: one window of the thread at a time, as in Windows.
// SetFocus sends WM_KILLFOCUS to the window losing it and WM_SETFOCUS to the
// one gaining it; a dialog's presenter shows where it is.
#pragma once

#include "platform/win32.h"

// The window is going: if it has the focus, the focus goes with it, without
// messages.
void forgetFocusOf(HWND window);

// Whether `window` is `ancestor` or lies inside it.
bool isWithin(HWND window, HWND ancestor);
