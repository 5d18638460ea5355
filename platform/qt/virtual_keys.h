// Qt's keys as Windows' virtual keys, and what was held with an event as the
// layer's input state.
#pragma once

#include "platform/user/input_state.h"
#include "platform/win32.h"

#include <Qt>

class QInputEvent;
class QKeyEvent;

// The virtual key of a Qt key; 0 for a key without one here.
WPARAM virtualKey(int key);
// The same for a key event, the keypad's plus and minus keys told apart.
WPARAM virtualKeyOf(const QKeyEvent* event);
InputState inputStateOf(const QInputEvent* event, bool leftButton);

// A key pressed or let go in the top-level window `window`, as Windows
// gives it: WM_KEYDOWN and WM_KEYUP, or WM_SYSKEYDOWN and WM_SYSKEYUP with
// Alt held and for F10; the Menu key and Shift+F10 ask for the context
// menu. A held key repeats as more presses and one release at the end.
void reportWindowKey(HWND window, const QKeyEvent* event);

// The keys a dialog's keyboard takes for itself even from an edit field:
// Tab, Enter, Esc, and any key with Alt.
bool isDialogKey(const QKeyEvent* event);
