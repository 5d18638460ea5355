// Window and client rectangles: MoveWindow, GetWindowRect, GetClientRect.
#include "platform/user/window_geometry.h"
#include "platform/user/window_buffer.h"
#include "platform/user/window_metrics.h"

#include <algorithm>

namespace {

int clampInt(int value, int low, int high) {
    return std::min(std::max(value, low), high);
}

} // namespace

NonClientInsets nonClientInsets(DWORD style, bool hasMenu) {
    int edge = 0;
    if (style & WS_THICKFRAME) {
        edge = frameThickness;
    } else if (style & WS_BORDER) {
        edge = borderThickness;
    }
    NonClientInsets insets{edge, edge, edge, edge};
    if ((style & WS_CAPTION) == WS_CAPTION) {
        insets.top += captionHeight;
    }
    if (hasMenu) {
        insets.top += menuBarHeight;
    }
    return insets;
}

void placeWindow(UserWindow& window, int x, int y, int width, int height) {
    x = clampInt(x, minWindowPosition, maxWindowPosition);
    y = clampInt(y, minWindowPosition, maxWindowPosition);
    width = clampInt(width, 0, maxWindowExtent);
    height = clampInt(height, 0, maxWindowExtent);
    window.windowRect = RECT{x, y, x + width, y + height};

    NonClientInsets insets = nonClientInsets(window.style, window.menu != nullptr);
    int clientLeft = x + insets.left;
    int clientTop = y + insets.top;
    // A window smaller than its frame has an empty client area at the
    // frame's inner corner.
    int clientRight = std::max(clientLeft, x + width - insets.right);
    int clientBottom = std::max(clientTop, y + height - insets.bottom);
    window.clientRect = RECT{clientLeft, clientTop, clientRight, clientBottom};
    fitBackBuffer(window);
}

int clientWidth(const UserWindow& window) {
    return window.clientRect.right - window.clientRect.left;
}

int clientHeight(const UserWindow& window) {
    return window.clientRect.bottom - window.clientRect.top;
}

void reportPlacement(HWND handle, bool size, bool move) {
    const UserWindow* window = findWindow(handle);
    if (window != nullptr && size) {
        SendMessageA(handle, WM_SIZE, SIZE_RESTORED,
                     MAKELPARAM(clientWidth(*window), clientHeight(*window)));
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
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW);
    WINDOWPOS position{handle, nullptr, x, y, width, height, flags};
    // The procedure may still change the new place and size.
    SendMessageA(handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
    UserWindow* window = findWindow(handle);
    if (window == nullptr) {
        return FALSE;
    }
    placeWindow(*window, position.x, position.y, position.cx, position.cy);
    const RECT& placed = window->windowRect;
    WINDOWPOS result{handle,
                     nullptr,
                     placed.left,
                     placed.top,
                     placed.right - placed.left,
                     placed.bottom - placed.top,
                     flags};
    SendMessageA(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&result));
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
