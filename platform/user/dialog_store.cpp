/*
 * Live dialogs sit in a fixed array that is scanned linearly: newDialog claims the first free
 * slot, findDialog matches on the window handle, and releaseDialogState blanks the slot for reuse.
 */
#include "platform/user/dialog_store.h"

namespace {

UserDialog dialogs[maxDialogs];

} // namespace

UserDialog* findDialog(HWND window) {
    if (window == nullptr) {
        return nullptr;
    }
    for (UserDialog& dialog : dialogs) {
        if (dialog.used && dialog.window == window) {
            return &dialog;
        }
    }
    return nullptr;
}

UserDialog* newDialog(HWND window, HWND owner, DLGPROC procedure) {
    for (UserDialog& dialog : dialogs) {
        if (!dialog.used) {
            dialog = UserDialog{true, window, owner, procedure, false, 0, nullptr, false};
            return &dialog;
        }
    }
    return nullptr;
}

void releaseDialogState(HWND window) {
    UserDialog* dialog = findDialog(window);
    if (dialog == nullptr) {
        return;
    }
    // Must come before the record is blanked, since that drops the pointer to the loop's state.
    if (dialog->modal != nullptr) {
        dialog->modal->ended = true;
    }
    *dialog = UserDialog{};
}
