// Window and client rectangles: MoveWindow, GetWindowRect, GetClientRect,
// ClientToScreen, ScreenToClient, AdjustWindowRectEx.
#include "platform/user/window_geometry.h"
#include "platform/user/dialog_presenter.h"
#include "platform/user/presenter.h"
#include "platform/user/window_buffer.h"
#include "platform/user/window_metrics.h"

#include <algorithm>

namespace {

// Where the window's client area starts on the screen: a child's client
// rectangle lies in its parent's client area.
POINT clientOriginOnScreen(const UserWindow& window) {
    // The sum starts in the window's own coordinates and gains the client origin of the parent at
    // each step up. It ends at a window without WS_CHILD, whose rectangle is already in screen
    // coordinates. A child with its client area at (10, 20) in a top-level window whose client
    // area starts at (104, 123) gives (114, 143).
    POINT origin{window.clientRect.left, window.clientRect.top};
    const UserWindow* record = &window;
    // The depth bound ends the walk even if parent links formed a loop.
    for (int depth = 0; isChildWindow(*record) && depth < maxWindows; ++depth) {
        record = findWindow(record->parent);
        if (record == nullptr) {
            break;
        }
        origin.x += record->clientRect.left;
        origin.y += record->clientRect.top;
    }
    return origin;
}

// Adds the client origin on the screen to the point (sign 1) or takes it
// away (sign -1).
BOOL shiftByClientOrigin(HWND handle, LPPOINT point, int sign) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr || point == nullptr) {
        return FALSE;
    }
    // For a child this walks up the parents anew on each call, so a moved parent needs no update
    // in its children's records.
    POINT origin = clientOriginOnScreen(*window);
    point->x += sign * origin.x;
    point->y += sign * origin.y;
    return TRUE;
}

int clampInt(int value, int low, int high) {
    return std::min(std::max(value, low), high);
}

} // namespace

NonClientInsets windowInsets(const UserWindow& window) {
    // A frame recorded for this very window goes before the one worked out from its style. Neither
    // includes the menu bar, so its height is added to the top here.
    NonClientInsets insets = window.frameKnown ? window.frame : frameInsetsForStyle(window.style);
    if (window.menu != nullptr) {
        insets.top += currentMenuBarHeight();
    }
    return insets;
}

// Takes the outer rectangle and derives the client area from it. No message is sent and nothing is
// invalidated here; that is left to the caller.
void placeWindow(UserWindow& window, int x, int y, int width, int height) {
    x = clampInt(x, minWindowPosition, maxWindowPosition);
    y = clampInt(y, minWindowPosition, maxWindowPosition);
    // A negative size becomes 0. With position and size both limited, the additions below cannot
    // overflow an int.
    width = clampInt(width, 0, maxWindowExtent);
    height = clampInt(height, 0, maxWindowExtent);
    window.windowRect = RECT{x, y, x + width, y + height};

    // With the usual sizes, a captioned window with a sizing frame and no menu has insets of 4
    // left, 23 top, 4 right and 4 bottom. Placed at (100, 100) with 300 x 200, its client area
    // runs from (104, 123) to (396, 296), which is 292 x 173.
    NonClientInsets insets = windowInsets(window);
    int clientLeft = x + insets.left;
    int clientTop = y + insets.top;
    // A window smaller than its frame has an empty client area at the
    // frame's inner corner.
    int clientRight = std::max(clientLeft, x + width - insets.right);
    int clientBottom = std::max(clientTop, y + height - insets.bottom);
    window.clientRect = RECT{clientLeft, clientTop, clientRight, clientBottom};
    // The client rectangle is stored before the buffer is fitted, so the record already holds the
    // new size by then.
    if (window.ownSurface) {
        fitBackBuffer(window);
    }
}

bool hasTrackingLimits(const UserWindow& window) {
    return !isChildWindow(window) && ((window.style & WS_THICKFRAME) || !(window.style & WS_POPUP));
}

MINMAXINFO windowMinMaxInfo(HWND handle) {
    MINMAXINFO info{};
    const UserWindow* window = findWindow(handle);
    if (window == nullptr) {
        return info;
    }
    NonClientInsets frame = windowInsets(*window);
    // The height adds the bottom border twice instead of the top inset, which also holds the
    // caption and menu. With borders of 4, a 1024 x 768 screen gives 1032 x 776 at (-4, -4): the
    // borders lie off the screen while the caption stays on it.
    info.ptMaxSize = POINT{GetSystemMetrics(SM_CXSCREEN) + frame.left + frame.right,
                           GetSystemMetrics(SM_CYSCREEN) + 2 * frame.bottom};
    info.ptMaxPosition = POINT{-frame.left, -frame.bottom};
    info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    // The procedure edits this local structure in place. DefWindowProcA leaves it alone, so the
    // defaults stand unless the program changes them.
    SendMessageA(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info;
}

void keepWithinTrackingSizes(HWND handle, int& width, int& height) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr || !hasTrackingLimits(*window)) {
        return;
    }
    // This sends a message that may destroy the window, so the record found above is not used
    // after it. DefWindowProcA calls this function for WM_WINDOWPOSCHANGING, so a procedure that
    // keeps that message to itself also skips these limits.
    MINMAXINFO info = windowMinMaxInfo(handle);
    // As in Windows: the minimum wins over a maximum below it.
    width = std::max(std::min(width, static_cast<int>(info.ptMaxTrackSize.x)),
                     static_cast<int>(info.ptMinTrackSize.x));
    height = std::max(std::min(height, static_cast<int>(info.ptMaxTrackSize.y)),
                      static_cast<int>(info.ptMinTrackSize.y));
}

int clientWidth(const UserWindow& window) {
    return window.clientRect.right - window.clientRect.left;
}

int clientHeight(const UserWindow& window) {
    return window.clientRect.bottom - window.clientRect.top;
}

void invalidateAfterResize(HWND handle, int oldWidth, int oldHeight) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr) {
        return;
    }
    int width = clientWidth(*window);
    int height = clientHeight(*window);
    UINT classStyle = userClasses[window->classIndex].style;
    // As in Windows: a class with CS_HREDRAW or CS_VREDRAW is redrawn whole
    // when its width or height changes; otherwise only what the window gained.
    if (((classStyle & CS_HREDRAW) && width != oldWidth) ||
        ((classStyle & CS_VREDRAW) && height != oldHeight)) {
        InvalidateRect(handle, nullptr, TRUE);
        return;
    }
    // Growing from 100 x 80 to 120 x 90 invalidates (100, 0, 120, 90) and then (0, 80, 120, 90),
    // which overlap in the new corner. A side that shrinks adds nothing.
    if (width > oldWidth) {
        RECT strip{oldWidth, 0, width, height};
        InvalidateRect(handle, &strip, TRUE);
    }
    if (height > oldHeight) {
        RECT strip{0, oldHeight, width, height};
        InvalidateRect(handle, &strip, TRUE);
    }
}

void reportPlacement(HWND handle, bool size, bool move) {
    const UserWindow* window = findWindow(handle);
    if (window != nullptr && size) {
        // Minimized is tested first, so it wins when the maximized flag is set as well.
        WPARAM kind = window->minimized   ? SIZE_MINIMIZED
                      : window->maximized ? SIZE_MAXIMIZED
                                          : SIZE_RESTORED;
        SendMessageA(handle, WM_SIZE, kind,
                     MAKELPARAM(clientWidth(*window), clientHeight(*window)));
        // The WM_SIZE handler may have destroyed or moved the window, so the record is looked up
        // again before its origin is read.
        window = findWindow(handle);
    }
    if (window != nullptr && move) {
        SendMessageA(handle, WM_MOVE, 0,
                     MAKELPARAM(window->clientRect.left, window->clientRect.top));
    }
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
    if (findWindow(handle) == nullptr) {
        return FALSE;
    }
    // Neither SWP_NOSIZE nor SWP_NOMOVE is set, so the default handling reports both WM_SIZE and
    // WM_MOVE, even when the rectangle stays the same.
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW);
    WINDOWPOS position{handle, nullptr, x, y, width, height, flags};
    // The procedure may still change the new place and size.
    SendMessageA(handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
    // The record is fetched only now because the procedure may have destroyed the window while
    // answering.
    UserWindow* window = findWindow(handle);
    if (window == nullptr) {
        return FALSE;
    }
    placeWindow(*window, position.x, position.y, position.cx, position.cy);
    const RECT& placed = window->windowRect;
    // Built from the stored rectangle, so the procedure is told the clamped place and size rather
    // than those requested.
    WINDOWPOS result{handle,
                     nullptr,
                     placed.left,
                     placed.top,
                     placed.right - placed.left,
                     placed.bottom - placed.top,
                     flags};
    const UserPresenter* presenter = userPresenter();
    if (presenter != nullptr && !isChildWindow(*window)) {
        presenter->windowPlaced(handle);
    }
    if (isChildWindow(*window)) {
        presentControlChange(handle);
    }
    SendMessageA(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&result));
    // As in Windows: without repainting (SWP_NOREDRAW) nothing is invalidated.
    if (repaint) {
        InvalidateRect(handle, nullptr, TRUE);
    }
    return TRUE;
}

BOOL GetWindowRect(HWND handle, LPRECT rect) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr || rect == nullptr) {
        return FALSE;
    }
    *rect = window->windowRect;
    // A child's rectangle is kept in its parent's client coordinates.
    if (isChildWindow(*window)) {
        // The walk starts at the parent because windowRect is relative to the parent's client
        // area, not the child's own. A child at (10, 10, 60, 30) with that area at (104, 123)
        // gives (114, 133, 164, 153).
        if (const UserWindow* parent = findWindow(window->parent)) {
            POINT origin = clientOriginOnScreen(*parent);
            *rect = RECT{rect->left + origin.x, rect->top + origin.y, rect->right + origin.x,
                         rect->bottom + origin.y};
        }
    }
    return TRUE;
}

BOOL GetClientRect(HWND handle, LPRECT rect) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr || rect == nullptr) {
        return FALSE;
    }
    *rect = RECT{0, 0, clientWidth(*window), clientHeight(*window)};
    return TRUE;
}

BOOL ClientToScreen(HWND handle, LPPOINT point) {
    return shiftByClientOrigin(handle, point, 1);
}

BOOL ScreenToClient(HWND handle, LPPOINT point) {
    return shiftByClientOrigin(handle, point, -1);
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD) {
    if (rect == nullptr) {
        return FALSE;
    }
    // The reverse of the inset step in placeWindow, but worked out from the style alone, as there
    // is no window yet to ask. With the usual sizes, a captioned sizing frame and a menu turn (0,
    // 0, 300, 200) into (-4, -42, 304, 204).
    NonClientInsets frame = frameInsetsForStyle(style);
    if (menu) {
        frame.top += currentMenuBarHeight();
    }
    *rect = RECT{rect->left - frame.left, rect->top - frame.top, rect->right + frame.right,
                 rect->bottom + frame.bottom};
    return TRUE;
}
