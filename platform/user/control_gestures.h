// What the user did to a control through the window system, as messages the
// layer posts to the control: the control's procedure (the layer's own, so no
// program ever sees these) turns each into the notifications Windows sends
// for it, in turn with every other message of the queue.
#pragma once

#include "platform/win32.h"

// The mouse button went down on the control: it takes the focus.
constexpr UINT controlPressedMessage = 0x0390;
// A combo box's list was dropped down by the user.
constexpr UINT comboDroppedMessage = 0x0391;
// The user chose entry wParam in the dropped list.
constexpr UINT comboChosenMessage = 0x0392;
// The dropped list closed.
constexpr UINT comboClosedMessage = 0x0393;
// A scroll bar gesture: wParam the SB_ code, lParam the thumb's position for
// SB_THUMBTRACK and SB_THUMBPOSITION.
constexpr UINT scrollGestureMessage = 0x0394;
// The user changed an edit field's text (kept in its control state).
constexpr UINT editChangedMessage = 0x0395;
