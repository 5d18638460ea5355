/*
 * Reads a window's back buffer handle from its record for outside callers.
 */
#include "platform/user/window_surface.h"
#include "platform/user/window_store.h"

HBITMAP userWindowBackBuffer(HWND handle) {
    const UserWindow* window = findWindow(handle);
    return window != nullptr ? window->backBuffer : nullptr;
}
