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
            UINT flags = reinterpret_cast<const WINDOWPOS*>(lParam)->flags;
            reportPlacement(handle, !(flags & SWP_NOSIZE), !(flags & SWP_NOMOVE));
        }
        return 0;
    default:
        // WM_ERASEBKGND included: the layer draws no class background of its
        // own, so every drawing call in a window is one its program made
        // (the drawing trace lists exactly those); it reports "not erased".
        return 0;
    }
}
