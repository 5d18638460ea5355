#include "viewer/saver/saver_window.h"

#include "viewer/settings/settings.h"
#include "viewer/shell/main_window.h"
#include "viewer/shell/shell_state.h"
#include "viewer/shell/window_steps.h"

#include <cstdlib>

namespace {

// How far the mouse may move before the screensaver ends: a nudged desk is
// no wish to come back.
constexpr int mouseSlack = 4;

// Only the screensaver of its own screen ends on input; a preview lives in
// a window that takes the user's input for itself.
struct SaverInput {
    bool endsOnInput;
    bool mouseSeen;
    POINT firstMouse;
};

SaverInput saverInput{};

void endSaver(HWND window) {
    PostMessageA(window, WM_CLOSE, 0, 0);
}

// The first move tells where the mouse rests (Windows sends one as the
// window appears under it); a move beyond the slack from there ends it.
void mouseMoved(HWND window, LPARAM lParam) {
    const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (!saverInput.mouseSeen) {
        saverInput.mouseSeen = true;
        saverInput.firstMouse = point;
        return;
    }
    if (std::abs(point.x - saverInput.firstMouse.x) > mouseSlack ||
        std::abs(point.y - saverInput.firstMouse.y) > mouseSlack) {
        endSaver(window);
    }
}

// What ends the screensaver of its own screen; false for a message it leaves
// to the window's other handling.
bool endedByInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!saverInput.endsOnInput) {
        return false;
    }
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
        endSaver(window);
        return true;
    case WM_MOUSEMOVE:
        mouseMoved(window, lParam);
        return true;
    case WM_ACTIVATEAPP:
        if (wParam == FALSE) {
            endSaver(window);
        }
        return true;
    default:
        return false;
    }
}

// The animation runs from the first frame: the timer starts with the window.
void createSaverWindow(HWND window) {
    createSaverWindowSteps(window);
    shellState.timerRunning =
        static_cast<uint32_t>(SetTimer(window, frameTimerId, settings.timerInterval, nullptr));
}

// Nothing is written: a screensaver neither moves nor sizes a window, and
// its settings are the dialog's.
void destroySaverWindow(HWND window) {
    releaseMainWindowSurfaces(window);
    if (shellState.timerRunning != 0) {
        KillTimer(window, frameTimerId);
        shellState.timerRunning = 0;
    }
    PostQuitMessage(0);
}

} // namespace

void registerSaverWindowClass() {
    registerViewerWindowClass(saverClassName, saverWindowProc);
}

HWND createSaverScreenWindow() {
    saverInput = SaverInput{true, false, POINT{0, 0}};
    return CreateWindowExA(WS_EX_TOPMOST, saverClassName, programName, WS_POPUP | WS_VISIBLE,
                           GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                           GetSystemMetrics(SM_CXVIRTUALSCREEN),
                           GetSystemMetrics(SM_CYVIRTUALSCREEN), nullptr, nullptr,
                           shellState.instance, nullptr);
}

HWND createSaverPreviewWindow(HWND parent) {
    saverInput = SaverInput{};
    RECT area{};
    if (!GetClientRect(parent, &area)) {
        return nullptr;
    }
    return CreateWindowExA(0, saverClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, area.right,
                           area.bottom, parent, nullptr, shellState.instance, nullptr);
}

LRESULT CALLBACK saverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (endedByInput(window, message, wParam, lParam)) {
        return 0;
    }
    switch (message) {
    case WM_CREATE:
        createSaverWindow(window);
        return 0;
    case WM_DESTROY:
        destroySaverWindow(window);
        return 0;
    case WM_SYSCOMMAND:
        // A running screensaver is not started again over itself.
        if ((wParam & 0xFFF0) == SC_SCREENSAVE) {
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    default:
        // The paint, the erasing that draws nothing and the frame tick, as
        // in every window of the animation.
        return mainWindowStepsProc(window, message, wParam, lParam);
    }
}
