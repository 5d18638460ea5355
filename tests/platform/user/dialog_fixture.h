// A test dialog made from a template of its own, headless: a procedure that
// records what reaches it, the user's gestures and keys given as the
// presenter gives them, and the queue pumped through the dialog's keyboard
// as a dialog's loop pumps it.
#pragma once

#include "platform/user/dialog_manager.h"
#include "platform/user/dialog_resources.h"
#include "platform/user/dialog_system.h"
#include "platform/user/dialog_units.h"
#include "platform/user/picture_resources.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <vector>

// Groups: 101 to 104 (three radio buttons and a check box), 105 and 106 (a
// list and a bar), 107 to 109 (radio buttons, 108 disabled), 110 (a text),
// OK (the default button) and Cancel, a group box (111) and an icon (112).
constexpr DWORD testControl = WS_CHILD | WS_VISIBLE;
constexpr DWORD testRadio = testControl | WS_TABSTOP | BS_AUTORADIOBUTTON;

// clang-format off
inline const DialogControlTemplate testControls[] = {
    {"BUTTON", "A", 101, testRadio | WS_GROUP, 10, 10, 40, 8},
    {"BUTTON", "B", 102, testRadio, 10, 20, 40, 8},
    {"BUTTON", "C", 103, testRadio, 10, 30, 40, 8},
    {"BUTTON", "check", 104, testControl | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 40, 40, 8},
    {"COMBOBOX", "", 105, testControl | WS_GROUP | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 60, 10, 40, 60},
    {"SCROLLBAR", "", 106, testControl | WS_TABSTOP | SBS_HORZ, 60, 30, 40, 10},
    {"BUTTON", "D", 107, testRadio | WS_GROUP, 110, 10, 30, 8},
    {"BUTTON", "E", 108, testRadio | WS_DISABLED, 110, 20, 30, 8},
    {"BUTTON", "F", 109, testRadio, 110, 30, 30, 8},
    {"STATIC", "", 110, testControl | WS_GROUP | SS_LEFT, 110, 40, 30, 8},
    {"BUTTON", "OK", IDOK, testControl | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 60, 40, 14},
    {"BUTTON", "Cancel", IDCANCEL, testControl | WS_TABSTOP | BS_PUSHBUTTON, 60, 60, 40, 14},
    {"BUTTON", "frame", 111, testControl | BS_GROUPBOX, 4, 4, 100, 50},
    {"STATIC", MAKEINTRESOURCEA(7), 112, testControl | SS_ICON, 120, 60, 18, 20},
};
inline const DialogResource testDialogs[] = {
    {"TESTDIALOG", DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 20, 30, 160, 90,
     "Test dialog", 8, "system", testControls, sizeof testControls / sizeof testControls[0]},
};
inline const char* const iconRows[2] = {"##", "##"};
inline const PictureColour iconPalette[1] = {{'#', 0xFF0000FFu}};
inline const PictureResource testIcons[1] = {{nullptr, 7, 2, 2, 0, 0, iconRows, iconPalette, 1}};
// clang-format on

// What reached the test dialog's procedure.
struct DialogEvent {
    UINT message;
    int id;     // WM_COMMAND: the control; WM_HSCROLL: the bar's id
    int detail; // the notification, or the scroll code
    int position;
};

inline bool operator==(const DialogEvent& a, const DialogEvent& b) {
    return a.message == b.message && a.id == b.id && a.detail == b.detail &&
           a.position == b.position;
}

inline std::ostream& operator<<(std::ostream& out, const DialogEvent& e) {
    return out << "{" << e.message << ", " << e.id << ", " << e.detail << ", " << e.position << "}";
}

inline std::vector<DialogEvent> dialogEvents;
inline HWND initFocusCandidate = nullptr;
inline bool initResult = true;
inline bool endOnCommand = true;

inline INT_PTR CALLBACK testDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        initFocusCandidate = reinterpret_cast<HWND>(wParam);
        dialogEvents.push_back({message, 0, 0, static_cast<int>(lParam)});
        return initResult;
    case WM_COMMAND:
        dialogEvents.push_back({message, LOWORD(wParam), HIWORD(wParam), 0});
        if (endOnCommand && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
            EndDialog(dialog, LOWORD(wParam) == IDOK ? 10 : 20);
        }
        return TRUE;
    case WM_HSCROLL:
        dialogEvents.push_back({message, GetDlgCtrlID(reinterpret_cast<HWND>(lParam)),
                                LOWORD(wParam), HIWORD(wParam)});
        return TRUE;
    default:
        return FALSE;
    }
}

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setDialogResources(testDialogs, 1);
        setIconResources(testIcons, 1);
        userSetScreenDpi(96);
        dialogEvents.clear();
        initResult = true;
        endOnCommand = false;
    }
    void TearDown() override {
        if (IsWindow(dialog)) {
            DestroyWindow(dialog);
        }
        drain();
        userSetDialogOpenedHook(nullptr);
        userSetMessageBoxAnswer(nullptr);
        userSetScreenDpi(96);
    }
    HWND open() {
        dialogEvents.clear();
        dialog = CreateDialogParamA(GetModuleHandleA(nullptr), "testdialog", nullptr,
                                    testDialogProc, 42);
        return dialog;
    }
    HWND item(int id) const { return GetDlgItem(dialog, id); }
    // Takes what the queue holds, through the dialog's keyboard.
    void pump() {
        MSG msg;
        for (int limit = 0; limit < 200 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++limit) {
            if (!IsDialogMessageA(dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
    }
    void drain() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    // A key pressed and let go in the dialog, as the presenter reports it.
    void press(WPARAM key, bool shift = false) {
        userDialogKey(dialog, WM_KEYDOWN, key, shift, false);
        userDialogKey(dialog, WM_KEYUP, key, shift, false);
        pump();
    }
    std::vector<DialogEvent> takeEvents() {
        std::vector<DialogEvent> events = dialogEvents;
        dialogEvents.clear();
        return events;
    }
    HWND dialog = nullptr;
};
