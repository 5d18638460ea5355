// The clock of a run: glyphix-frames sets the millisecond count that the
// viewer's GetTickCount reads, as glyphix-render's --clock does, so that the
// travel speeds seeded from it are the same in both.
#pragma once

#include "platform/win32.h"

// From now on GetTickCount returns `ticks` in this program.
void setRunClock(DWORD ticks);
