// The window system's reports about windows, turned into record changes and
// the messages Windows sends for them.
#include "platform/user/window_system.h"
#include "platform/user/focus.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_buffer.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_state.h"

namespace {

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

int width(const RECT& r) {
    return r.right - r.left;
}

int height(const RECT& r) {
    return r.bottom - r.top;
}

// The frame of the window system, the menu bar taken out of it.
NonClientInsets frameOf(const UserWindow& window, const RECT& outer, const RECT& client) {
    NonClientInsets frame{client.left - outer.left, client.top - outer.top,
                          outer.right - client.right, outer.bottom - client.bottom};
    if (window.menu != nullptr) {
        frame.top -= currentMenuBarHeight();
    }
    return frame;
}

} // namespace

void userSystemPlacedWindow(HWND handle, const RECT& outer, const RECT& client) {
    UserWindow* window = findWindow(handle);
    if (window == nullptr || (sameRect(window->windowRect, outer) &&
                              sameRect(window->clientRect, client) && window->frameKnown)) {
        return;
    }
    bool moved = window->clientRect.left != client.left || window->clientRect.top != client.top;
    int oldWidth = clientWidth(*window);
    int oldHeight = clientHeight(*window);
    bool sized = oldWidth != width(client) || oldHeight != height(client);
    window->frame = frameOf(*window, outer, client);
    window->frameKnown = true;
    window->windowRect = outer;
    window->clientRect = client;
    if (window->clientRect.right < window->clientRect.left) {
        window->clientRect.right = window->clientRect.left;
    }
    if (window->clientRect.bottom < window->clientRect.top) {
        window->clientRect.bottom = window->clientRect.top;
    }
    fitBackBuffer(*window);
    WINDOWPOS position{handle,
                       nullptr,
                       outer.left,
                       outer.top,
                       width(outer),
                       height(outer),
                       static_cast<UINT>(SWP_NOZORDER | SWP_NOACTIVATE | (sized ? 0 : SWP_NOSIZE) |
                                         (moved ? 0 : SWP_NOMOVE))};
    SendMessageA(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
    invalidateAfterResize(handle, oldWidth, oldHeight);
}

void userSystemChangedState(HWND handle, bool minimized, bool maximized) {
    UserWindow* window = findWindow(handle);
    if (window == nullptr || (window->minimized == minimized && window->maximized == maximized)) {
        return;
    }
    bool restored = window->minimized && !minimized;
    window->minimized = minimized;
    window->maximized = maximized;
    reportPlacement(handle, true, false);
    if (restored) {
        // Coming back from the task bar uncovers the whole window.
        InvalidateRect(handle, nullptr, TRUE);
    }
}

// As in Windows: what is uncovered is to be painted by every window that
// shows there, the children that draw themselves included.
void userSystemExposed(HWND handle, const RECT& area) {
    InvalidateRect(handle, &area, TRUE);
    for (HWND child : childWindowsOf(handle)) {
        const UserWindow* record = findWindow(child);
        if (record == nullptr || !record->ownSurface) {
            continue;
        }
        const RECT& client = record->clientRect;
        const RECT inChild{area.left - client.left, area.top - client.top, area.right - client.left,
                           area.bottom - client.top};
        if (inChild.right > 0 && inChild.bottom > 0 && inChild.left < width(client) &&
            inChild.top < height(client)) {
            userSystemExposed(child, inChild);
        }
    }
}

// As in Windows: a disabled window (a dialog's owner while the dialog runs,
// a dialog under its message box) takes none of the user's input, its close
// box included.
void userSystemRequestsClose(HWND handle) {
    if (takesInput(handle)) {
        PostMessageA(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void userSystemKey(HWND handle, UINT message, WPARAM key, const InputState& state) {
    HWND focus = GetFocus();
    HWND target = focus != nullptr && isWithin(focus, handle) ? focus : handle;
    if (takesInput(target)) {
        postInput(target, message, key, keyMessageData(message, state.alt), state);
    }
}

void userSystemContextMenu(HWND handle, int x, int y, bool fromKeyboard) {
    if (!takesInput(handle)) {
        return;
    }
    // As in Windows: a context menu asked for from the keyboard has the
    // point (-1, -1).
    LPARAM point = fromKeyboard ? static_cast<LPARAM>(-1) : MAKELPARAM(x, y);
    PostMessageA(handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(handle), point);
}
