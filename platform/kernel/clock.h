// The millisecond clock behind GetTickCount: monotonic by default; tests and
// tools can set it to a value of their own.
#pragma once

#include "platform/win32.h"

// From now on GetTickCount returns `ticks` until the next call.
void setTickCount(DWORD ticks);
// Back to the monotonic system clock.
void useSystemTickCount();
