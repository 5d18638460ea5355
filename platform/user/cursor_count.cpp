// ShowCursor: the cursor's display count. As in Windows, the cursor shows
// over the program's windows while the count is 0 or more; the count starts
// at 0 where a mouse is installed. The presenter keeps the window system's
// pointer as it is: the one program that hides it, the screensaver in a
// screen of its own, runs on Linux only in windows another program made,
// over which that program has the pointer hidden already.
#include "platform/win32.h"

namespace {

int displayCount = 0;

} // namespace

int ShowCursor(BOOL show) {
    displayCount += show ? 1 : -1;
    return displayCount;
}
