// The screensaver's entry point: the same viewer, started the way Windows
// starts a screensaver, with the file as its only configuration and the
// viewer's settings dialog as the dialog that edits it.
#include "viewer/saver/saver_command_line.h"
#include "viewer/saver/saver_window.h"
#include "viewer/settings/settings_dialog.h"
#include "viewer/shell/ctl3d.h"
#include "viewer/shell/shell_state.h"

namespace {

// As the viewer's settings command opens it; OK writes its 30 keys. Windows
// names the settings' owner with /c:HWND, which the dialog is modal to.
int runSettings(HWND owner) {
    startCtl3d();
    DialogBoxParamA(shellState.instance, "settingdialog", owner, settingsDialogProc, 0);
    endCtl3d();
    return 0;
}

int runWindow(HWND window) {
    if (window == nullptr) {
        return 1;
    }
    MSG msg{};
    // GetMessageA's error (-1) ends the loop too, rather than spinning on it.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

int runScreen() {
    registerSaverWindowClass();
    HWND window = createSaverScreenWindow();
    if (window != nullptr) {
        ShowCursor(FALSE);
    }
    return runWindow(window);
}

// A preview needs the window it is to be drawn in.
int runPreview(HWND parent) {
    if (!IsWindow(parent)) {
        return 1;
    }
    registerSaverWindowClass();
    return runWindow(createSaverPreviewWindow(parent));
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*prevInstance*/, LPSTR cmdLine, int /*showCmd*/) {
    shellState.instance = instance;
    const SaverStart start = readSaverCommandLine(cmdLine);
    switch (start.mode) {
    case SaverMode::screen:
        return runScreen();
    case SaverMode::settings:
        return runSettings(start.window);
    case SaverMode::preview:
        return runPreview(start.window);
    case SaverMode::password:
        // No password of its own to change.
        return 0;
    case SaverMode::invalid:
    default:
        return 2;
    }
}
