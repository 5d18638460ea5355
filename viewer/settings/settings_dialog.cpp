// The settings dialog's procedure. The program has no dialog template yet, so
// DialogBoxParamA never creates the dialog and this procedure handles
// nothing: every message is left to the dialog manager.
#include "viewer/settings/settings_dialog.h"

INT_PTR CALLBACK settingsDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}
