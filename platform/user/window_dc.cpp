// GetDC and ReleaseDC: window-kind device contexts over a window's back
// buffer, or over the screen for a window that is not shown (so a hidden
// window's context reads the desktop behind its client area).
#include "platform/gdi/surface.h"
#include "platform/user/screen.h"
#include "platform/user/window_buffer.h"
#include "platform/user/window_geometry.h"

namespace {

constexpr int maxHandedOutDCs = 64;

struct HandedOutDC {
    HDC dc;
    HWND window; // nullptr for the screen's own context
};

HandedOutDC handedOut[maxHandedOutDCs];

HDC handOut(HWND window, HBITMAP target, int originX, int originY) {
    for (HandedOutDC& entry : handedOut) {
        if (entry.dc != nullptr) {
            continue;
        }
        HDC dc = gdiCreateWindowDC(target, originX, originY);
        if (dc != nullptr) {
            entry = HandedOutDC{dc, window};
        }
        return dc;
    }
    return nullptr;
}

// The context holds its target bitmap: a back buffer or screen deleted while
// the context was out is freed here, with the last context over it.
void release(HandedOutDC& entry) {
    gdiDeleteWindowDC(entry.dc);
    entry = HandedOutDC{};
}

} // namespace

void releaseWindowDCs(HWND window) {
    for (HandedOutDC& entry : handedOut) {
        if (entry.dc != nullptr && entry.window == window) {
            release(entry);
        }
    }
}

HDC GetDC(HWND handle) {
    // Making the screen first also settles the size GetDeviceCaps reports.
    HBITMAP screen = userScreenBitmap();
    if (handle == nullptr) {
        return handOut(nullptr, screen, 0, 0);
    }
    const UserWindow* window = findWindow(handle);
    if (window == nullptr) {
        return nullptr;
    }
    if (!window->visible) {
        return handOut(handle, screen, window->clientRect.left, window->clientRect.top);
    }
    return handOut(handle, window->backBuffer, 0, 0);
}

int ReleaseDC(HWND window, HDC dc) {
    if (dc == nullptr) {
        return 0;
    }
    for (HandedOutDC& entry : handedOut) {
        if (entry.dc == dc && entry.window == window) {
            release(entry);
            return 1;
        }
    }
    return 0;
}
