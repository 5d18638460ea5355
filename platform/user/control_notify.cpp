/*
 * Sends a control's notification to its parent and waits for it, so the parent's handler runs
 * before the call returns.
 */
#include "platform/user/control_notify.h"
#include "platform/user/window_store.h"

void notifyParent(HWND control, UINT code) {
    const UserWindow* window = findWindow(control);
    if (window == nullptr || window->parent == nullptr) {
        return;
    }
    SendMessageA(window->parent, WM_COMMAND, MAKEWPARAM(window->id, code),
                 reinterpret_cast<LPARAM>(control));
}
