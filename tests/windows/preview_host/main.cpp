// preview-host SCREENSAVER: a window of its own, 400 by 300, given to the
// screensaver as Windows' Screen Saver settings give their preview window
// ("SCREENSAVER /p HWND"). It checks that the screensaver makes its window a
// child of that window, as large as its client area, which stays while the
// screensaver runs, and that the screensaver ends, with exit code 0, once the
// window goes. (What a process draws in another process's window, Windows
// shows and Wine does not: the pixels of the preview are not looked at here.)
// Prints what it found; exit code 0 when all holds.
#include <windows.h>

#include <cstdio>

namespace {

constexpr char hostClass[] = "GLYPHIXPREVIEWHOST";
constexpr int width = 400;
constexpr int height = 300;

void pump(DWORD milliseconds) {
    const DWORD end = GetTickCount() + milliseconds;
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(10);
    } while (static_cast<LONG>(end - GetTickCount()) > 0);
}

int fail(const char* what) {
    std::printf("preview-host: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return fail("usage: preview-host SCREENSAVER");
    }
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = hostClass;
    RegisterClassA(&windowClass);
    RECT outer{0, 0, width, height};
    AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
    HWND host = CreateWindowExA(0, hostClass, "preview host",
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 60, 60,
                                outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
    if (host == nullptr) {
        return fail("no window");
    }
    pump(300);
    char commandLine[MAX_PATH + 40];
    std::snprintf(commandLine, sizeof commandLine, "\"%s\" /p %lu", argv[1],
                  static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(host)));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return fail("the screensaver did not start");
    }
    HWND preview = nullptr;
    for (int i = 0; i < 200 && preview == nullptr; ++i) {
        pump(100);
        preview = FindWindowExA(host, nullptr, "WindowsScreenSaverClass", nullptr);
    }
    if (preview == nullptr) {
        return fail("no preview window in the given window");
    }
    RECT client{};
    GetClientRect(preview, &client);
    if (client.right != width || client.bottom != height) {
        return fail("the preview is not as large as the given window's client area");
    }
    pump(1500);
    if (!IsWindow(preview) || GetParent(preview) != host) {
        return fail("the preview did not stay in the given window");
    }
    DWORD stillRunning = 0;
    if (!GetExitCodeProcess(process.hProcess, &stillRunning) || stillRunning != STILL_ACTIVE) {
        return fail("the screensaver ended while its window was there");
    }
    DestroyWindow(host);
    pump(100);
    if (WaitForSingleObject(process.hProcess, 15000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 3);
        return fail("the screensaver did not end with its window");
    }
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    if (exitCode != 0) {
        return fail("the screensaver ended with an error");
    }
    std::printf("preview-host: the preview ran in the given window and ended with it\n");
    return 0;
}
