// The calls that address a dialog's controls by their ids.
#include "platform/user/window_store.h"

// Where ids repeat, the first child with the id wins.
HWND GetDlgItem(HWND dialog, int id) {
    for (HWND control : childWindowsOf(dialog)) {
        if (findWindow(control)->id == id) {
            return control;
        }
    }
    return nullptr;
}

int GetDlgCtrlID(HWND control) {
    const UserWindow* record = findWindow(control);
    // 0 stands for an unknown handle and for a window that is no child, so it cannot be told from
    // a real id of 0.
    return record != nullptr && isChildWindow(*record) ? record->id : 0;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control != nullptr ? SendMessageA(control, message, wParam, lParam) : 0;
}

// The value as decimal text: signed, or as the unsigned 32-bit value.
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    HWND control = GetDlgItem(dialog, id);
    if (control == nullptr) {
        return FALSE;
    }
    // The longest text, -2147483648, takes 11 characters and a terminator.
    char text[16];
    if (isSigned) {
        // The same bits read two ways: 0xFFFFFFFF gives -1 here and 4294967295 below.
        wsprintfA(text, "%d", static_cast<int>(value));
    } else {
        wsprintfA(text, "%u", value);
    }
    return SetWindowTextA(control, text);
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int capacity) {
    HWND control = GetDlgItem(dialog, id);
    if (control == nullptr) {
        // A missing control still leaves the caller an empty string, if the buffer has room for
        // the terminator.
        if (buffer != nullptr && capacity > 0) {
            buffer[0] = '\0';
        }
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(control, buffer, capacity));
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND button = GetDlgItem(dialog, id);
    if (button == nullptr) {
        return FALSE;
    }
    // The message's result is not looked at: TRUE tells only that the control was found.
    SendMessageA(button, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    // A missing control gives 0 as well, the same value as BST_UNCHECKED.
    return static_cast<UINT>(SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0));
}

// Every button whose id lies from firstId to lastId is cleared, and the one
// of checkId checked.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    for (HWND control : childWindowsOf(dialog)) {
        int id = findWindow(control)->id;
        if (id >= firstId && id <= lastId) {
            // A checkId outside the range only clears: with ids 10 to 12 and checkId 20, all three
            // end up unchecked.
            SendMessageA(control, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
    return TRUE;
}
