// The dialog class's window procedure: the dialog procedure first, then the
// dialog manager's own handling of what the procedure leaves (DefDlgProc).
#include "platform/user/dialog_buttons.h"
#include "platform/user/dialog_store.h"
#include "platform/user/system_classes.h"

LRESULT CALLBACK dialogWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    const UserDialog* dialog = findDialog(handle);
    if (dialog != nullptr && dialog->procedure != nullptr) {
        INT_PTR handled = dialog->procedure(handle, message, wParam, lParam);
        // The result of WM_INITDIALOG is the procedure's choice of focus.
        if (message == WM_INITDIALOG) {
            return handled;
        }
        if (handled) {
            return 0;
        }
    }
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_INITDIALOG:
        return TRUE;
    case WM_CLOSE:
        // As in Windows: the close box answers like the Cancel button.
        sendCancel(handle);
        return 0;
    case WM_ERASEBKGND:
        // The presenter draws the dialog's face.
        return TRUE;
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return 0;
    default:
        return DefWindowProcA(handle, message, wParam, lParam);
    }
}
