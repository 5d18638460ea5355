/*
 * Turns Qt key events into the virtual key, message and input state that the user layer takes.
 * reportWindowKey looks the key up through virtualKeyOf, which settles the keypad's plus and minus
 * before it falls back on virtualKey's table, and then sends either a request for the context menu
 * or a key message. A key without an entry gives 0 and goes no further. Nothing is kept between
 * events: what is held is read from each event's own modifiers.
 */
#include "platform/qt/virtual_keys.h"

#include "platform/user/window_system.h"

#include <QKeyEvent>

WPARAM virtualKey(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<WPARAM>(key); // the same codes as Windows'
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        // Both runs are consecutive, so the distance from F1 carries over: Key_F5 lies 4 past
        // Key_F1 and gives VK_F1 + 4, which is VK_F5.
        return VK_F1 + static_cast<WPARAM>(key - Qt::Key_F1);
    }
    switch (key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    // Qt gives Shift+Tab a key of its own; Windows has the one Tab key, and Shift shows in the
    // input state.
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Menu:
        return VK_APPS;
    // The key of "=" and "+" on the main block, and "-"; the keypad's own.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return VK_OEM_PLUS;
    case Qt::Key_Minus:
        return VK_OEM_MINUS;
    default:
        return 0;
    }
}

InputState inputStateOf(const QInputEvent* event, bool leftButton) {
    Qt::KeyboardModifiers held = event->modifiers();
    return InputState{(held & Qt::ShiftModifier) != 0, (held & Qt::ControlModifier) != 0,
                      (held & Qt::AltModifier) != 0, leftButton};
}

WPARAM virtualKeyOf(const QKeyEvent* event) {
    // A keypad digit passes both tests and gets the code of the main block's digit.
    if (event->modifiers() & Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Plus) {
            return VK_ADD;
        }
        if (event->key() == Qt::Key_Minus) {
            return VK_SUBTRACT;
        }
    }
    return virtualKey(event->key());
}

void reportWindowKey(HWND window, const QKeyEvent* event) {
    bool press = event->type() == QEvent::KeyPress;
    WPARAM key = virtualKeyOf(event);
    // Qt marks the releases it reports between a held key's repeats as auto-repeat. They stop
    // here, while the repeated presses go on.
    if (key == 0 || (!press && event->isAutoRepeat())) {
        return;
    }
    InputState state = inputStateOf(event, false);
    // Only the press asks for the menu; the release of the same key goes on below as a key
    // message.
    if (press && (key == VK_APPS || (key == VK_F10 && state.shift))) {
        userSystemContextMenu(window, 0, 0, true);
        return;
    }
    // VK_MENU is tested by itself so that Alt's own press and release are system keys whether or
    // not the event's modifiers count Alt as held.
    bool system = state.alt || key == VK_F10 || key == VK_MENU;
    UINT message = system ? (press ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (press ? WM_KEYDOWN : WM_KEYUP);
    userSystemKey(window, message, key, state);
}

bool isDialogKey(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return (event->modifiers() & Qt::AltModifier) != 0;
    }
}
