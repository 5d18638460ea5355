// GetDC and ReleaseDC: window-kind device contexts over a window's back
// buffer, or over the screen for a top-level window that is not shown (so a
// hidden window's context reads the desktop behind its client area). A
// child window that draws itself draws on its own back buffer.
#include "platform/gdi/surface.h"
#include "platform/user/presenter.h"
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

// What a context drew on a shown window's back buffer goes on screen, that
// part alone. A context over the screen (a hidden window's) shows nothing.
void presentDrawing(const HandedOutDC& entry) {
    RECT drawn{};
    if (!gdiTakeDrawnBounds(entry.dc, &drawn)) {
        return;
    }
    const UserWindow* window = findWindow(entry.window);
    const UserPresenter* presenter = userPresenter();
    if (window == nullptr || presenter == nullptr || !shownWithParents(*window) ||
        !gdiDrawsOn(entry.dc, window->backBuffer)) {
        return;
    }
    presenter->present(entry.window, drawn);
}

// The context holds its target bitmap: a back buffer or screen deleted while
// the context was out is freed here, with the last context over it.
void release(HandedOutDC& entry) {
    presentDrawing(entry);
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

void userFlushDrawing() {
    for (const HandedOutDC& entry : handedOut) {
        if (entry.dc != nullptr) {
            presentDrawing(entry);
        }
    }
}

// The presenter's use count just after the screen was last read; 0 when no
// picture is held.
uint64_t screenReadAt = 0;

// As in Windows: the context of a hidden window, and the screen's own, read
// what the screen shows now. Reading it costs milliseconds (the whole screen
// comes from the window system), so a picture serves every such context
// until the presenter is next used for anything else: in between nothing the
// program did can have reached the screen. The viewer's start, which takes
// the context of its hidden window and then the screen's own, reads it once.
void refreshScreen() {
    const UserPresenter* presenter = userPresenter();
    if (presenter == nullptr || presenter->readScreen == nullptr) {
        return;
    }
    // This lookup is the one use since the reading.
    if (screenReadAt != 0 && userPresenterUses() == screenReadAt + 1) {
        screenReadAt = userPresenterUses();
        return;
    }
    screenReadAt = presenter->readScreen() ? userPresenterUses() : 0;
}

HDC GetDC(HWND handle) {
    const UserWindow* target = findWindow(handle);
    if (handle == nullptr || (target != nullptr && !target->visible && !isChildWindow(*target))) {
        refreshScreen();
    }
    // Making the screen first also settles the size GetDeviceCaps reports.
    HBITMAP screen = userScreenBitmap();
    if (handle == nullptr) {
        return handOut(nullptr, screen, 0, 0);
    }
    const UserWindow* window = findWindow(handle);
    // The system's controls are drawn by the presenter: they have no surface.
    if (window == nullptr || !window->ownSurface) {
        return nullptr;
    }
    if (!window->visible && !isChildWindow(*window)) {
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
