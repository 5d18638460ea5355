// viewer-texts: the texts that the viewer hands to the system's A calls,
// as the system shows them, read back in UTF-16 and printed in UTF-8, one a
// line:
//
//     system-menu POSITION ID TEXT   every item of the main window's system
//                                    menu once the viewer has added its own
//     message-box CAPTION TEXT       each message box the settings dialog
//                                    shows while it opens
//     list ID INDEX TEXT             the entries of the first shape list
//
// It runs the viewer's own steps on the INI file where the viewer keeps it:
// the class, the main window, the system menu's entries, then the settings
// command (system command 5), whose dialog is closed with Cancel once open.
// A file that leaves slot 1 blank brings the dialog's first message.
#include "platform/win32.h"
#include "viewer/shell/main_window.h"
#include "viewer/shell/shell_state.h"

#include <cstdio>
#include <string>

namespace {

constexpr int firstShapeList = 1002;

std::string utf8Of(const wchar_t* text, int length) {
    char utf8[4096];
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text, length, utf8, sizeof utf8, nullptr, nullptr);
    return std::string(utf8, bytes > 0 ? static_cast<size_t>(bytes) : 0);
}

std::string windowText(HWND window) {
    wchar_t text[1024] = L"";
    return utf8Of(text, GetWindowTextW(window, text, 1024));
}

std::string className(HWND window) {
    wchar_t name[64] = L"";
    return utf8Of(name, GetClassNameW(window, name, 64));
}

void printSystemMenu(HWND window) {
    HMENU menu = GetSystemMenu(window, FALSE);
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t text[256] = L"";
        const int length =
            GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
        std::printf("system-menu %d %u %s\n", position, GetMenuItemID(menu, position),
                    utf8Of(text, length).c_str());
    }
}

// The message box's own texts: its caption and its static text (not the
// icon, which has none).
void printMessageBox(HWND box) {
    std::string text;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[64] = L"";
        GetClassNameW(child, name, 64);
        if (lstrcmpiW(name, L"Static") == 0) {
            text += windowText(child);
        }
    }
    std::printf("message-box %s %s\n", windowText(box).c_str(), text.c_str());
}

void printShapeList(HWND dialog) {
    HWND list = GetDlgItem(dialog, firstShapeList);
    const int count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        wchar_t text[256] = L"";
        const auto length = SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index),
                                         reinterpret_cast<LPARAM>(text));
        std::printf("list %d %d %s\n", firstShapeList, index,
                    utf8Of(text, length > 0 ? static_cast<int>(length) : 0).c_str());
    }
}

// Every window of the thread that becomes active: a message box is read and
// answered with OK, the settings dialog (the one with the shape lists) is
// read once and closed with Cancel. The answers are posted, to be taken up
// by the dialogs' own loops once they run.
LRESULT CALLBACK watchActivation(int code, WPARAM wParam, LPARAM lParam) {
    static bool dialogSeen = false;
    if (code == HCBT_ACTIVATE) {
        HWND window = reinterpret_cast<HWND>(wParam);
        if (GetDlgItem(window, firstShapeList) != nullptr) {
            if (!dialogSeen) {
                dialogSeen = true;
                printShapeList(window);
                PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
            }
        } else if (className(window) == "#32770") {
            printMessageBox(window);
            PostMessageW(window, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

int main() {
    shellState.instance = GetModuleHandleA(nullptr);
    registerMainWindowClass();
    HWND window = createMainWindow();
    if (window == nullptr) {
        return 1;
    }
    extendSystemMenu(window);
    printSystemMenu(window);
    HHOOK hook = SetWindowsHookExW(WH_CBT, watchActivation, nullptr, GetCurrentThreadId());
    SendMessageA(window, WM_SYSCOMMAND, 5, 0);
    UnhookWindowsHookEx(hook);
    std::fflush(stdout);
    // Ended without destroying the window, which would write the file.
    ExitProcess(0);
}
