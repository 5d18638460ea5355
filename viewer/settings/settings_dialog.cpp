// settingsDialogProc: the opening, the commands and the horizontal scroll
// bars; every other message is left to the dialog manager.
#include "viewer/settings/settings_dialog.h"

#include "viewer/settings/settings.h"
#include "viewer/settings/settings_dialog_controls.h"

int32_t editedColourSlot = 1;

const int shapeListIds[10] = {0, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1039, 1040};

const int colourButtonIds[8] = {0, 1032, 1033, 1034, 1035, 1055, 1056, 1057};

const SettingsBar settingsBars[settingsBarCount] = {
    {thicknessBar, &settings.thickness, 1014, 0, 30, 1, 5},
    {1018, &settings.angleStep, 1012, 0, 30, 1, 1},
    {verticalSizeBar, &settings.verticalSize, 1029, 1, 50, 1, 5},
    {horizontalSizeBar, &settings.horizontalSize, horizontalSizeText, 1, 50, 1, 5},
    {1020, &settings.travelStep, 1016, 0, 20, 1, 5},
    {1028, &settings.timerInterval, 1021, 10, 300, 1, 5},
};

HWND settingsBarWindows[settingsBarCount];

void showNumber(HWND dialog, int id, int32_t value) {
    SetDlgItemInt(dialog, id, static_cast<UINT>(value), FALSE);
}

void selectColourButton(HWND dialog, int32_t code) {
    int id = code >= 2 && code <= 7 ? colourButtonIds[code] : colourButtonIds[1];
    CheckDlgButton(dialog, id, BST_CHECKED);
}

void clearColourButtons(HWND dialog) {
    for (int code = 1; code <= 7; ++code) {
        CheckDlgButton(dialog, colourButtonIds[code], BST_UNCHECKED);
    }
}

void showSettingsMessage(HWND dialog, const char* text) {
    MessageBoxA(dialog, text, programName, MB_OK | MB_ICONEXCLAMATION);
}

INT_PTR CALLBACK settingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        openSettingsDialog(dialog);
        // The dialog manager gives the focus to the first tab stop, list 1.
        return TRUE;
    case WM_COMMAND:
        // Only the control's id counts, never the notification: every
        // notification of a list runs its steps again.
        settingsCommand(dialog, LOWORD(wParam));
        return TRUE;
    case WM_HSCROLL:
        settingsScroll(dialog, wParam, lParam);
        return TRUE;
    default:
        return FALSE;
    }
}
