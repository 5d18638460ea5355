// The mouse's hold on windows: the capture and the windows that asked to
// hear when the mouse leaves them.
#pragma once

#include "platform/win32.h"

// The window is going: it loses the capture and its leave notice, without
// messages.
void forgetMouseOf(HWND window);

// A mouse message was taken from the queue: the window it went to is the one
// the mouse is over, and without a capture it hears WM_SETCURSOR first.
void mouseMessageTaken(const MSG& msg);

// DefWindowProcA's WM_SETCURSOR: a child's parent is asked first; in the
// client area the class cursor shows, where the class has one.
LRESULT defaultSetCursor(HWND window, LPARAM lParam);
