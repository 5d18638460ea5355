/*
 * Turns a cancel request into a WM_COMMAND for the dialog, and picks the button that Enter presses
 * from the control records.
 */
#include "platform/user/dialog_buttons.h"
#include "platform/user/control_store.h"

namespace {

bool isPushButton(HWND window, UINT type) {
    const UserWindow* record = findWindow(window);
    // findControl succeeds only for a live window, so the record is not null when buttonType reads
    // it.
    return findControl(window, ControlKind::Button) != nullptr && buttonType(*record) == type;
}

} // namespace

void sendCancel(HWND dialog) {
    HWND button = GetDlgItem(dialog, IDCANCEL);
    if (button != nullptr && !IsWindowEnabled(button)) {
        return;
    }
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

HWND enterButton(HWND dialog, HWND focus) {
    if (focus != nullptr && GetParent(focus) == dialog &&
        (isPushButton(focus, BS_PUSHBUTTON) || isPushButton(focus, BS_DEFPUSHBUTTON))) {
        return focus;
    }
    // If several buttons carry the default type, the first in child order wins.
    for (HWND control : childWindowsOf(dialog)) {
        if (isPushButton(control, BS_DEFPUSHBUTTON)) {
            return control;
        }
    }
    return nullptr;
}
