// The viewer's entry point: the class, the main window, the optional library,
// the system menu, the first paint and the message loop.
#include "viewer/shell/ctl3d.h"
#include "viewer/shell/main_window.h"
#include "viewer/shell/shell_state.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR /*cmdLine*/, int showCmd) {
    shellState.instance = instance;
    if (prevInstance == nullptr) {
        registerMainWindowClass();
    }
    HWND window = createMainWindow();
    if (window == nullptr) {
        // Without its window the program could never be ended by the user.
        return 1;
    }
    startCtl3d();
    extendSystemMenu(window);
    ShowWindow(window, showCmd);
    UpdateWindow(window);
    MSG msg{};
    // GetMessageA's error (-1) ends the loop too, rather than spinning on it.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    endCtl3d();
    return static_cast<int>(msg.wParam);
}
