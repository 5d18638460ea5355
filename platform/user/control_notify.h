// What the layer's controls share: telling the parent window, their font,
// and asking the parent for their colours.
#pragma once

#include "platform/win32.h"

// WM_COMMAND to the control's parent with the control's id and `code`, and
// the control's window in lParam, as Windows' controls notify.
void notifyParent(HWND control, UINT code);

// What every control does with a message its own procedure leaves: it
// keeps its font (WM_SETFONT, WM_GETFONT), and everything else is the
// default handling.
LRESULT defaultControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

// Sends the parent `ctlColorMessage` (WM_CTLCOLORSTATIC, ...) with a context
// of the control's, as the control does before it paints, and keeps the
// colours it was given; the presenter hears when they changed.
void askControlColours(HWND control, UINT ctlColorMessage);
