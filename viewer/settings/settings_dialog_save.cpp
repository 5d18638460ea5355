// OK's save. A write that fails (a read-only file, a full disk, a file that
// another program keeps locked) would otherwise go unseen: the dialog would
// close as if all went well and the next reload from the file would take the
// settings back. So the user is told that the settings were not saved, and
// why, in a message box of the dialog's kind before the dialog closes.
#include "viewer/settings/settings.h"
#include "viewer/settings/settings_dialog_controls.h"

namespace {

constexpr char notSavedMessage[] = "設定を保存できませんでした。";

const char* reasonOf(DWORD failure) {
    switch (failure) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return "設定ファイルは書き込みが禁止されています。";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "ディスクに空きがありません。";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return "設定ファイルの場所が見つかりません。";
    case ERROR_SHARING_VIOLATION:
        return "ほかのプログラムが設定ファイルを使用中です。";
    default:
        return "設定ファイルに書き込めませんでした。";
    }
}

} // namespace

void saveFromDialog(HWND dialog) {
    DWORD failure = saveDialogSettings();
    if (failure == 0) {
        return;
    }
    char text[160];
    wsprintfA(text, "%s\n%s", notSavedMessage, reasonOf(failure));
    showSettingsMessage(dialog, text);
}
