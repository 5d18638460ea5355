// Delivering a message to a window's procedure, and the default handling of
// the messages that the layer itself depends on.
#include "platform/user/window_geometry.h"

LRESULT SendMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr || window->procedure == nullptr) {
        return 0;
    }
    return window->procedure(handle, message, wParam, lParam);
}

namespace {

void reportNewPlacement(HWND handle, const WINDOWPOS& position) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr) {
        return;
    }
    if (!(position.flags & SWP_NOSIZE)) {
        SendMessageA(handle, WM_SIZE, SIZE_RESTORED,
                     MAKELPARAM(clientWidth(*window), clientHeight(*window)));
    }
    window = findWindow(handle);
    if (window != nullptr && !(position.flags & SWP_NOMOVE)) {
        SendMessageA(handle, WM_MOVE, 0,
                     MAKELPARAM(window->clientRect.left, window->clientRect.top));
    }
}

} // namespace

LRESULT DefWindowProcA(HWND handle, UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(handle);
        return 0;
    case WM_PAINT: {
        // Painting nothing still validates the client area.
        PAINTSTRUCT paint;
        BeginPaint(handle, &paint);
        EndPaint(handle, &paint);
        return 0;
    }
    case WM_WINDOWPOSCHANGED:
        if (lParam != 0) {
            reportNewPlacement(handle, *reinterpret_cast<const WINDOWPOS*>(lParam));
        }
        return 0;
    default:
        // WM_ERASEBKGND included: the layer draws no class background of its
        // own, so every drawing call in a window is one its program made
        // (the drawing trace lists exactly those); it reports "not erased".
        return 0;
    }
}
