// Window timers on the kernel's millisecond clock. A timer is due when its
// interval has passed since it was set or last delivered; it then yields one
// WM_TIMER, and however late that message is taken, no second one piles up
// behind it: a slow handler never builds a backlog.
#pragma once

#include "platform/win32.h"

// Takes (or copies) the WM_TIMER of the first due timer that passes the
// filter; false when none is due.
bool takeDueTimer(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove);
// Milliseconds until the next timer is due (0 when one is due now), or -1
// when no timer runs.
int millisecondsUntilNextTimer();
// Ends every timer of a window that is going away.
void killWindowTimers(HWND window);
