// The dialog's two standard answers, as the keyboard and the close box give
// them.
#pragma once

#include "platform/win32.h"

// WM_COMMAND with IDCANCEL and the Cancel button's window (nullptr when the
// dialog has none); nothing while that button is disabled.
void sendCancel(HWND dialog);

// The push button that Enter presses: the one with the focus, else the
// default push button (BS_DEFPUSHBUTTON). nullptr when there is none.
HWND enterButton(HWND dialog, HWND focus);
