// The pending paint of a window: InvalidateRect, UpdateWindow, BeginPaint,
// EndPaint.
#include "platform/user/window_geometry.h"

#include <algorithm>

namespace {

// Crossed edges count as empty as well as touching ones, which lets clippedToClient return its
// result unchecked.
bool isEmpty(const RECT& rect) {
    return rect.left >= rect.right || rect.top >= rect.bottom;
}

RECT clippedToClient(const UserWindow& window, const RECT* rect) {
    RECT client{0, 0, clientWidth(window), clientHeight(window)};
    if (rect == nullptr) {
        return client;
    }
    // A rectangle wholly outside comes out with crossed edges: in a client area 100 wide, left 150
    // and right 200 become left 150 and right 100, which isEmpty then catches.
    return RECT{std::max(rect->left, client.left), std::max(rect->top, client.top),
                std::min(rect->right, client.right), std::min(rect->bottom, client.bottom)};
}

void addToUpdate(UserWindow& window, const RECT* rect, BOOL erase) {
    RECT area = clippedToClient(window, rect);
    if (isEmpty(area)) {
        return;
    }
    // Only a pending updateRect is merged, since an earlier paint's leftover would enlarge the
    // area. The result is the bounding box: {0, 0, 10, 10} and {50, 50, 60, 60} give {0, 0, 60,
    // 60}, including the gap between them.
    if (window.paintPending) {
        RECT& update = window.updateRect;
        area = RECT{std::min(update.left, area.left), std::min(update.top, area.top),
                    std::max(update.right, area.right), std::max(update.bottom, area.bottom)};
    }
    window.updateRect = area;
    window.paintPending = true;
    // An erase request sticks: a later call with erase false does not cancel it before the paint.
    window.erasePending = window.erasePending || erase;
}

} // namespace

BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
    if (handle == nullptr) {
        // As in Windows: every window.
        for (UserWindow& window : userWindows) {
            if (window.used) {
                // The same rectangle is clipped separately to each window's own client size.
                addToUpdate(window, rect, erase);
            }
        }
        return TRUE;
    }
    UserWindow* window = findWindow(handle);
    if (window == nullptr) {
        return FALSE;
    }
    addToUpdate(*window, rect, erase);
    return TRUE;
}

BOOL UpdateWindow(HWND handle) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr) {
        return FALSE;
    }
    // A hidden window has nothing on screen to bring up to date.
    if (window->visible && window->paintPending) {
        // The message goes straight to the procedure, so painting is done before this returns. The
        // pending flag is not cleared here; that is left to BeginPaint or ValidateRect.
        SendMessageA(handle, WM_PAINT, 0, 0);
    }
    return TRUE;
}

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint) {
    UserWindow* window = findWindow(handle);
    if (window == nullptr || paint == nullptr) {
        return nullptr;
    }
    *paint = PAINTSTRUCT{};
    // The update area is copied out and both flags are cleared before any message goes out, so an
    // InvalidateRect made while erasing or painting starts a new update area instead of being
    // lost. With nothing pending, rcPaint is empty.
    paint->rcPaint = window->paintPending ? window->updateRect : RECT{0, 0, 0, 0};
    bool erase = window->erasePending;
    window->paintPending = false;
    window->erasePending = false;
    paint->hdc = GetDC(handle);
    if (erase) {
        // A zero answer, which DefWindowProcA gives, means the background was not erased, so
        // fErase tells the painting code to do it.
        LRESULT erased =
            SendMessageA(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0);
        paint->fErase = erased ? FALSE : TRUE;
    }
    return paint->hdc;
}

// Only the device context is given back here; the pending state was already cleared in BeginPaint.
BOOL EndPaint(HWND handle, const PAINTSTRUCT* paint) {
    if (paint == nullptr) {
        return FALSE;
    }
    ReleaseDC(handle, paint->hdc);
    return TRUE;
}

// The update area is one rectangle: validating a part of it takes off a
// whole side of it when the part spans that side, and anything smaller
// leaves it to the next paint.
BOOL ValidateRect(HWND handle, const RECT* rect) {
    UserWindow* window = findWindow(handle);
    if (window == nullptr) {
        return FALSE;
    }
    if (!window->paintPending) {
        return TRUE;
    }
    RECT& update = window->updateRect;
    if (rect == nullptr || (rect->left <= update.left && rect->right >= update.right &&
                            rect->top <= update.top && rect->bottom >= update.bottom)) {
        window->paintPending = false;
        window->erasePending = false;
        return TRUE;
    }
    // To trim rows the valid part must cover the full width, and to trim columns the full height;
    // otherwise the rest would not be a single rectangle.
    bool spansRows = rect->left <= update.left && rect->right >= update.right;
    bool spansColumns = rect->top <= update.top && rect->bottom >= update.bottom;
    // With update {0, 0, 100, 50}, validating {0, 0, 100, 20} moves top to 20. Validating the
    // middle band {0, 20, 100, 30} matches no branch and leaves the area whole.
    if (spansRows && rect->top <= update.top && rect->bottom > update.top) {
        update.top = rect->bottom;
    } else if (spansRows && rect->bottom >= update.bottom && rect->top < update.bottom) {
        update.bottom = rect->top;
    } else if (spansColumns && rect->left <= update.left && rect->right > update.left) {
        update.left = rect->right;
    } else if (spansColumns && rect->right >= update.right && rect->left < update.right) {
        update.right = rect->left;
    }
    if (isEmpty(update)) {
        window->paintPending = false;
        window->erasePending = false;
    }
    return TRUE;
}
