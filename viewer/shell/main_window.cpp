// The main window's class, creation, system menu and procedure. Creation and
// painting are the window steps; the menu messages are the menu commands.
#include "viewer/shell/main_window.h"

#include "viewer/render/frame_tick.h"
#include "viewer/settings/settings.h"
#include "viewer/shell/menu_commands.h"
#include "viewer/shell/shell_state.h"
#include "viewer/shell/window_steps.h"

namespace {

struct SystemMenuEntry {
    UINT flags;
    UINT id;
    const char* text;
};

const SystemMenuEntry systemMenuEntries[] = {
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 1, "メニューの表示(&D)"},
    {MF_STRING, 2, "メニューの非表示(&R)"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 3, "描画開始(&I)"},
    {MF_STRING, 4, "描画停止(&T)"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 5, "設定(&S)"},
};

// The options first, then the window rectangle; then the surfaces go, the
// timer stops and the loop ends.
void destroyMainWindow(HWND window) {
    saveViewOptions();
    saveWindowRect();
    releaseMainWindowSurfaces(window);
    if (shellState.timerRunning != 0) {
        KillTimer(window, frameTimerId);
    }
    PostQuitMessage(0);
}

} // namespace

void registerMainWindowClass() {
    registerViewerWindowClass(programName, mainWindowProc);
}

void registerViewerWindowClass(const char* className, WNDPROC procedure) {
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = shellState.instance;
    windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorA(shellState.instance, programName);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
}

HWND createMainWindow() {
    return CreateWindowExA(0, programName, "GLYPHIX<Win32>", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
                           nullptr, nullptr, shellState.instance, nullptr);
}

void extendSystemMenu(HWND window) {
    shellState.mainMenu = GetSystemMenu(window, FALSE);
    for (const SystemMenuEntry& entry : systemMenuEntries) {
        AppendMenuA(shellState.mainMenu, entry.flags, entry.id, entry.text);
    }
}

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        createMainWindowSteps(window);
        return 0;
    case WM_DESTROY:
        destroyMainWindow(window);
        return 0;
    case WM_MOVE:
        // A fresh background for the new place, through WM_PAINT.
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        paintMainWindowSteps(window);
        return 0;
    case WM_ERASEBKGND:
        // All background drawing happens in WM_PAINT.
        return 0;
    case WM_TIMER:
        frameTick(window);
        return 0;
    case WM_COMMAND:
        return menuBarCommand(window, wParam, lParam);
    case WM_SYSCOMMAND:
        return systemMenuCommand(window, wParam, lParam);
    case WM_INITMENUPOPUP:
        markMenuPopup(lParam);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
