// A dialog's controls in template order, as the dialog manager walks them:
// groups (a control with WS_GROUP starts one, and so does the first control)
// for the arrow keys and automatic radio buttons, tab stops (WS_TABSTOP) for
// Tab and Shift+Tab. A control that is hidden or disabled is passed over.
#pragma once

#include "platform/win32.h"

#include <vector>

// The controls of the group that `control` belongs to, in template order.
std::vector<HWND> dialogGroupOf(HWND dialog, HWND control);

// The next (or previous) tab stop after `control`, round the end of the
// template; the first (or last) one for a null `control`. nullptr for none.
HWND nextTabStop(HWND dialog, HWND control, bool previous);

// The next (or previous) control of `control`'s group, round the group's end.
HWND nextGroupItem(HWND dialog, HWND control, bool previous);
