// What the layer's controls share: telling the parent window.
#pragma once

#include "platform/win32.h"

// WM_COMMAND to the control's parent with the control's id and `code`, and
// the control's window in lParam, as Windows' controls notify.
void notifyParent(HWND control, UINT code);
