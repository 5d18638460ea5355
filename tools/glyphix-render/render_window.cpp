/*
 * Creates the window a run draws on, from a class registered on first use. createRenderWindow
 * leaves the wanted size in two variables, which renderWindowProc writes into each
 * WM_WINDOWPOSCHANGING; other messages go to mainWindowStepsProc. The size is shared by all
 * windows of the class, so a later call changes it for earlier windows too.
 */
#include "tools/glyphix-render/render_window.h"

#include "viewer/shell/window_steps.h"

namespace {

constexpr char renderClassName[] = "GLYPHIX-RENDER";
// The main window's creation size; the creation steps move it afterwards.
constexpr int creationWidth = 640;
constexpr int creationHeight = 480;

int forcedWidth = 0;
int forcedHeight = 0;

void keepForcedSize(WINDOWPOS* position) {
    // With either side 0, the size asked for stands.
    if (forcedWidth > 0 && forcedHeight > 0) {
        position->cx = forcedWidth;
        position->cy = forcedHeight;
    }
}

LRESULT CALLBACK renderWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_WINDOWPOSCHANGING:
        keepForcedSize(reinterpret_cast<WINDOWPOS*>(lParam));
        return 0;
    default:
        return mainWindowStepsProc(window, message, wParam, lParam);
    }
}

bool registerRenderClass() {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = renderWindowProc;
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        windowClass.lpszClassName = renderClassName;
        registered = RegisterClassA(&windowClass) != 0;
    }
    return registered;
}

} // namespace

HWND createRenderWindow(int width, int height) {
    if (!registerRenderClass()) {
        return nullptr;
    }
    // Stored before CreateWindowExA, which sends WM_CREATE before it returns: moves made by the
    // creation steps must already find the size.
    forcedWidth = width;
    forcedHeight = height;
    int startWidth = width > 0 ? width : creationWidth;
    int startHeight = height > 0 ? height : creationHeight;
    return CreateWindowExA(0, renderClassName, "GLYPHIX<Win32>", WS_POPUP, 0, 0, startWidth,
                           startHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}
