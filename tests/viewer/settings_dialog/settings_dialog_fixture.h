// The settings dialog opened on a temporary INI file through the real dialog
// manager, headless: messages sent to it as its controls and the dialog
// manager send them, message boxes captured instead of shown.
#pragma once

#include "platform/user/dialog_manager.h"
#include "tests/viewer/ini_fixture.h"
#include "viewer/settings/settings_dialog.h"

#include <string>
#include <vector>

struct ShownBox {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

inline bool operator==(const ShownBox& a, const ShownBox& b) {
    return a.owner == b.owner && a.text == b.text && a.caption == b.caption && a.type == b.type;
}

inline std::vector<ShownBox> shownBoxes;

// The two messages of the dialog as the user reads them.
inline const std::string atLeastOne = "最低１つは選択して下さい";
inline const std::string noGap = "途中に空白は指定出来ません";

// The ids of the controls, as the template gives them.
inline const int listIds[10] = {0, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1039, 1040};

class SettingsDialogTest : public IniFileTest {
  protected:
    void SetUp() override {
        IniFileTest::SetUp();
        shownBoxes.clear();
        userSetMessageBoxAnswer([](HWND owner, const char* text, const char* caption, UINT type) {
            shownBoxes.push_back({owner, text, caption, type});
            return IDOK;
        });
        editedColourSlot = 1;
    }
    void TearDown() override {
        if (IsWindow(dialog)) {
            DestroyWindow(dialog);
        }
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        userSetMessageBoxAnswer(nullptr);
        userSetDialogOpenedHook(nullptr);
        IniFileTest::TearDown();
    }
    // Opens the dialog on the file (left as it is for an empty text).
    void open(const std::string& ini) {
        if (!ini.empty()) {
            writeIni(ini);
        }
        dialog = CreateDialogParamA(GetModuleHandleA(nullptr), "settingdialog", nullptr,
                                    settingsDialogProc, 0);
        ASSERT_NE(dialog, nullptr);
    }
    HWND item(int id) const { return GetDlgItem(dialog, id); }
    int selection(int slot) const {
        return static_cast<int>(SendDlgItemMessageA(dialog, listIds[slot], CB_GETCURSEL, 0, 0));
    }
    // The user chose `entry` in the list of `slot`.
    void choose(int slot, int entry) {
        SendDlgItemMessageA(dialog, listIds[slot], CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
        notify(slot, CBN_SELCHANGE);
    }
    void notify(int slot, WORD code) {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(listIds[slot], code),
                     reinterpret_cast<LPARAM>(item(listIds[slot])));
    }
    void scroll(int barId, int code, int position = 0) {
        SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(code, position),
                     reinterpret_cast<LPARAM>(item(barId)));
    }
    void click(int id) { SendDlgItemMessageA(dialog, id, BM_CLICK, 0, 0); }
    std::string text(int id) const {
        char buffer[64];
        GetDlgItemTextA(dialog, id, buffer, sizeof buffer);
        return buffer;
    }
    UINT checked(int id) const { return IsDlgButtonChecked(dialog, id); }
    bool enabled(int id) const { return IsWindowEnabled(item(id)) != FALSE; }
    int thumb(int barId) const { return GetScrollPos(item(barId), SB_CTL); }
    // The ids among `ids` whose buttons are checked.
    std::vector<int> checkedAmong(std::initializer_list<int> ids) const {
        std::vector<int> on;
        for (int id : ids) {
            if (checked(id) == BST_CHECKED) {
                on.push_back(id);
            }
        }
        return on;
    }
    HWND dialog = nullptr;
};
