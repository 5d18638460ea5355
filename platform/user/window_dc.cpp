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
    HBITMAP target;
};

HandedOutDC handedOut[maxHandedOutDCs];

bool bitmapReferenced(HBITMAP bitmap) {
    for (const HandedOutDC& entry : handedOut) {
        if (entry.dc != nullptr && entry.target == bitmap) {
            return true;
        }
    }
    return false;
}

// Bitmaps given up while a context still used them; each is referenced by at
// least one handed-out context, so there are never more of them than contexts.
HBITMAP retired[maxHandedOutDCs];

void deleteIfUnreferenced(HBITMAP bitmap) {
    if (bitmapReferenced(bitmap)) {
        return;
    }
    for (HBITMAP& slot : retired) {
        if (slot == bitmap) {
            slot = nullptr;
            DeleteObject(bitmap);
        }
    }
}

HDC handOut(HWND window, HBITMAP target, int originX, int originY) {
    for (HandedOutDC& entry : handedOut) {
        if (entry.dc != nullptr) {
            continue;
        }
        HDC dc = gdiCreateWindowDC(target, originX, originY);
        if (dc != nullptr) {
            entry = HandedOutDC{dc, window, target};
        }
        return dc;
    }
    return nullptr;
}

void release(HandedOutDC& entry) {
    HBITMAP target = entry.target;
    gdiDeleteWindowDC(entry.dc);
    entry = HandedOutDC{};
    deleteIfUnreferenced(target);
}

} // namespace

HBITMAP createPlainBitmap(int width, int height) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width < 1 ? 1 : width, height < 1 ? 1 : height);
    DeleteDC(dc);
    return bitmap;
}

void retireBitmap(HBITMAP bitmap) {
    if (bitmap == nullptr) {
        return;
    }
    if (!bitmapReferenced(bitmap)) {
        DeleteObject(bitmap);
        return;
    }
    for (HBITMAP& slot : retired) {
        if (slot == nullptr) {
            slot = bitmap;
            return;
        }
    }
}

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
