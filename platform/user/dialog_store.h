// The dialog manager's records: for each dialog window its procedure, its
// owner and how it ended. A modal dialog's loop watches the state it lent
// the record, so a dialog destroyed under it still ends the loop.
#pragma once

#include "platform/win32.h"

constexpr int maxDialogs = 8;

struct ModalState {
    bool ended;
    INT_PTR result;
};

struct UserDialog {
    bool used;
    HWND window;
    HWND owner;
    DLGPROC procedure;
    bool ended;
    INT_PTR result;
    // The state of the modal loop that runs the dialog, or nullptr.
    ModalState* modal;
    // Whether the dialog presenter has built the dialog.
    bool presented;
};

UserDialog* findDialog(HWND window);
// A fresh record for a new dialog window, or nullptr when all are in use.
UserDialog* newDialog(HWND window, HWND owner, DLGPROC procedure);
// The window is going: its record goes, and its modal loop ends.
void releaseDialogState(HWND window);
