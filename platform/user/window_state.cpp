// EnableWindow, IsWindowEnabled and GetParent. As in Windows the disabled
// state is the style bit WS_DISABLED; a disabled window and everything inside
// it take no input from the user.
#include "platform/user/window_state.h"
#include "platform/user/dialog_presenter.h"
#include "platform/user/window_store.h"

BOOL EnableWindow(HWND handle, BOOL enable) {
    UserWindow* window = findWindow(handle);
    if (window == nullptr) {
        return FALSE;
    }
    bool wasDisabled = (window->style & WS_DISABLED) != 0;
    if (wasDisabled == !enable) {
        return wasDisabled ? TRUE : FALSE;
    }
    if (enable) {
        window->style &= ~static_cast<DWORD>(WS_DISABLED);
    } else {
        window->style |= WS_DISABLED;
        // As in Windows: the focus does not stay on a window that takes no keys.
        if (GetFocus() == handle) {
            SetFocus(nullptr);
        }
    }
    SendMessageA(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
    presentControlChange(handle);
    // Non-zero when the window was disabled before.
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND handle) {
    const UserWindow* window = findWindow(handle);
    return window != nullptr && (window->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

HWND GetParent(HWND handle) {
    const UserWindow* window = findWindow(handle);
    return window != nullptr ? window->parent : nullptr;
}

bool takesInput(HWND handle) {
    for (int depth = 0; depth < maxWindows; ++depth) {
        const UserWindow* window = findWindow(handle);
        if (window == nullptr || window->destroying || (window->style & WS_DISABLED)) {
            return false;
        }
        if (!isChildWindow(*window)) {
            return true;
        }
        handle = window->parent;
    }
    return false;
}
