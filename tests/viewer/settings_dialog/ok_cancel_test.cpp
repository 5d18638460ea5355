// OK and Cancel through the modal dialog: OK writes the 30 dialog keys and
// nothing else (and says so when it could not), Cancel writes nothing; while
// the dialog is open a paint of the main window reads the file back into the
// record.
#include "tests/case_name.h"
#include "tests/viewer/settings_dialog/settings_dialog_fixture.h"

#include "platform/kernel/clock.h"
#include "platform/user/dialog_system.h"
#include "viewer/settings/settings.h"
#include "viewer/shell/main_window.h"
#include "viewer/shell/shell_state.h"

#include <functional>

namespace {

using Closing = SettingsDialogTest;

// What the user does in the dialog once it is open, before its loop runs.
std::function<void(HWND)> whileOpen;

INT_PTR runDialog(std::function<void(HWND)> actions) {
    whileOpen = std::move(actions);
    userSetDialogOpenedHook([](HWND dialog) { whileOpen(dialog); });
    INT_PTR result =
        DialogBoxParamA(GetModuleHandleA(nullptr), "settingdialog", nullptr, settingsDialogProc, 0);
    userSetDialogOpenedHook(nullptr);
    return result;
}

void scrollIn(HWND dialog, int barId, int code, int position = 0) {
    SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(code, position),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, barId)));
}

const std::vector<std::string> dialogKeys = {
    "OPTIONA1", "OPTIONA2", "OPTIONA3", "OPTIONA4", "OPTIONA5", "OPTIONA6", "OPTIONA7", "OPTIONA8",
    "OPTIONA9", "OPTIONC1", "OPTIONC2", "OPTIONC3", "OPTIONC4", "OPTIONC5", "OPTIONC6", "OPTIONC7",
    "OPTIONC8", "OPTIONC9", "OPTIONN",  "OPTIONP",  "HABA",     "HABAJIDO", "SIZES",    "SIZE",
    "SIZEY",    "SIZEIDO",  "COLOR",    "COLORS",   "TIMER"};

TEST_F(Closing, OkWritesTheThirtyDialogKeysAndNothingElse) {
    const std::string before = "; kept\r\n[GLYPHIX]\r\nVIEW=3\r\nSCREEN_L=7\r\nSTEPRAG=12\r\n"
                               "OPTIONA3=60\r\nOPTIONN=3\r\n[OTHER]\r\nKEY=value\r\n";
    writeIni(before);
    INT_PTR result = runDialog([](HWND dialog) {
        scrollIn(dialog, 1018, SB_LINERIGHT);
        // A list left without a selection stores what it reports, -1.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(1004, CBN_KILLFOCUS),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, 1004)));
        settings.viewTilt = 9; // a run-time key: not the dialog's to write
        // Enter in the focused list presses the default button, OK.
        userDialogKey(dialog, WM_KEYDOWN, VK_RETURN, false, false);
    });
    EXPECT_EQ(result, 1);
    std::vector<std::string> keys = {"VIEW", "SCREEN_L", "STEPRAG"};
    keys.insert(keys.end(), dialogKeys.begin(), dialogKeys.end());
    keys.erase(std::find(keys.begin() + 3, keys.end(), "OPTIONA3"));
    keys.erase(std::find(keys.begin() + 3, keys.end(), "OPTIONN"));
    keys.insert(keys.begin() + 3, {"OPTIONA3", "OPTIONN"});
    EXPECT_EQ(keysOf("GLYPHIX"), keys);
    std::string after = readIni();
    EXPECT_EQ(after.rfind("; kept\r\n[GLYPHIX]\r\nVIEW=3\r\nSCREEN_L=7\r\nSTEPRAG=13\r\n"
                          "OPTIONA3=4294967295\r\nOPTIONN=3\r\nOPTIONA1=22\r\n",
                          0),
              0u);
    EXPECT_NE(after.find("\r\n[OTHER]\r\nKEY=value\r\n"), std::string::npos);
    EXPECT_TRUE(shownBoxes.empty());
}

// OK on a file that cannot be written: the dialog still closes as OK, but
// only after a message has said that the settings were not saved, and why.
struct FailedSave {
    const char* what;
    void (*makeUnwritable)(const std::filesystem::path& ini);
    const char* reason;
};

class FailedSaves : public Closing, public ::testing::WithParamInterface<FailedSave> {};

TEST_P(FailedSaves, AreSaidBeforeTheDialogCloses) {
    const FailedSave& c = GetParam();
    writeIni("[GLYPHIX]\r\nSTEPRAG=12\r\n");
    c.makeUnwritable(iniPath);
    const std::string before = iniExists() ? readIni() : "";
    INT_PTR result = runDialog([](HWND dialog) {
        scrollIn(dialog, 1018, SB_LINERIGHT);
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(result, 1) << c.what;
    ASSERT_EQ(shownBoxes.size(), 1u) << c.what;
    EXPECT_NE(shownBoxes[0].owner, nullptr) << c.what;
    EXPECT_EQ(shownBoxes[0].caption, "GLYPHIX") << c.what;
    EXPECT_EQ(shownBoxes[0].text, std::string("設定を保存できませんでした。\n") + c.reason)
        << c.what;
    EXPECT_EQ(shownBoxes[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION)) << c.what;
    EXPECT_EQ(iniExists() ? readIni() : "", before) << c.what;
}

const FailedSave kFailedSaves[] = {
    {"a read-only file",
     [](const std::filesystem::path& ini) {
         std::filesystem::permissions(ini, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
     },
     "設定ファイルは書き込みが禁止されています。"},
    {"a link to a folder that is not there",
     [](const std::filesystem::path& ini) {
         std::filesystem::remove(ini);
         std::filesystem::create_symlink(ini.parent_path() / "gone" / "glyphix.ini", ini);
     },
     "設定ファイルの場所が見つかりません。"},
    {"a folder in the file's place",
     [](const std::filesystem::path& ini) {
         std::filesystem::remove(ini);
         std::filesystem::create_directory(ini);
     },
     "設定ファイルは書き込みが禁止されています。"},
};

INSTANTIATE_TEST_SUITE_P(Settings, FailedSaves, ::testing::ValuesIn(kFailedSaves),
                         NamedBy<&FailedSave::what>{});

TEST_F(Closing, CancelLeavesTheFileByteForByte) {
    const std::string before = "[GLYPHIX]\nTIMER=40\nOPTIONA1=2\n\n[OTHER]\nX=1\n";
    writeIni(before);
    INT_PTR result = runDialog([](HWND dialog) {
        scrollIn(dialog, 1028, SB_THUMBPOSITION, 250);
        SendDlgItemMessageA(dialog, 1054, BM_CLICK, 0, 0);
        SendDlgItemMessageA(dialog, 1030, BM_CLICK, 0, 0);
        userDialogKey(dialog, WM_KEYDOWN, VK_ESCAPE, false, false);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readIni(), before);
    // The record holds the edits until the caller reads the file again.
    EXPECT_EQ(settings.timerInterval, 250);
    loadSettings();
    EXPECT_EQ(settings.timerInterval, 40);
}

TEST_F(Closing, APaintOfTheMainWindowWhileTheDialogIsOpenReadsTheFileBack) {
    writeIni("[GLYPHIX]\nSTEPRAG=9\nTIMER=40\n");
    setTickCount(1000);
    resetShellState();
    shellState.instance = GetModuleHandleA(nullptr);
    registerMainWindowClass();
    HWND window = createMainWindow();
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    INT_PTR result = runDialog([window](HWND dialog) {
        scrollIn(dialog, 1018, SB_THUMBPOSITION, 20);
        EXPECT_EQ(settings.angleStep, 20); // the running animation takes it at once
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(window);
        EXPECT_EQ(settings.angleStep, 9);
        char shown[8];
        GetDlgItemTextA(dialog, 1012, shown, sizeof shown);
        EXPECT_STREQ(shown, "20"); // the dialog still shows the edit
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(result, 1);
    // OK saved the fields as they stood.
    EXPECT_EQ(GetPrivateProfileIntA("GLYPHIX", "STEPRAG", -1, iniFileName), 9u);
    DestroyWindow(window);
    useSystemTickCount();
}

} // namespace
