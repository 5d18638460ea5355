// Delivering a message to a window's procedure, and the default handling of
// the messages that the layer itself depends on.
#include "platform/user/menu_tracking.h"
#include "platform/user/mouse_tracking.h"
#include "platform/user/presenter.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_text.h"

#include <cstdint>

namespace {

// Where a menu asked for from the keyboard opens: the client area's top left.
POINT clientOrigin(HWND handle) {
    const UserWindow* window = findWindow(handle);
    return window != nullptr ? POINT{window->clientRect.left, window->clientRect.top} : POINT{0, 0};
}

void openSystemMenuAt(HWND handle, LPARAM point) {
    POINT at = clientOrigin(handle);
    if (point != static_cast<LPARAM>(-1)) {
        at = POINT{static_cast<int16_t>(LOWORD(point)), static_cast<int16_t>(HIWORD(point))};
    }
    trackSystemMenu(handle, at.x, at.y);
}

// The standard system commands, as the system menu's entries and keys give them.
void systemCommand(HWND handle, WPARAM command, LPARAM lParam) {
    const UserPresenter* presenter = userPresenter();
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        SendMessageA(handle, WM_CLOSE, 0, 0);
        break;
    case SC_MINIMIZE:
        ShowWindow(handle, SW_MINIMIZE);
        break;
    case SC_MAXIMIZE:
        ShowWindow(handle, SW_MAXIMIZE);
        break;
    case SC_RESTORE:
        ShowWindow(handle, SW_RESTORE);
        break;
    case SC_MOVE:
    case SC_SIZE:
        if (presenter != nullptr) {
            presenter->beginMoveSize(handle, (command & 0xFFF0) == SC_MOVE);
        }
        break;
    case SC_KEYMENU:
        // Alt+Space opens the system menu; F10 or Alt alone the menu bar,
        // or the system menu of a window without one.
        if (lParam == 0 && GetMenu(handle) != nullptr && presenter != nullptr) {
            presenter->activateMenuBar(handle);
        } else {
            openSystemMenuAt(handle, static_cast<LPARAM>(-1));
        }
        break;
    default:
        break;
    }
}

bool altHeld(LPARAM keyData) {
    return (static_cast<uintptr_t>(keyData) & (uintptr_t{1} << 29)) != 0;
}

// As in Windows: the system keys, the context menu and the wheel of a
// control are its parent's, so that Alt+F4 in a dialog's control closes the
// dialog.
bool passedToParent(HWND handle, UINT message) {
    const UserWindow* window = findWindow(handle);
    return window != nullptr && isChildWindow(*window) &&
           (message == WM_SYSKEYDOWN || message == WM_SYSCHAR || message == WM_CONTEXTMENU ||
            message == WM_SYSCOMMAND || message == WM_MOUSEWHEEL);
}

// As in Windows: a control is drawn in the system's colours, on the face of
// buttons and dialogs, an edit field on the window's own.
LRESULT controlColours(UINT message, HDC dc) {
    int face = message == WM_CTLCOLOREDIT ? COLOR_WINDOW : COLOR_BTNFACE;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(face));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(face));
}

} // namespace

LRESULT SendMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr || window->procedure == nullptr) {
        return 0;
    }
    return window->procedure(handle, message, wParam, lParam);
}

LRESULT DefWindowProcA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (passedToParent(handle, message)) {
        return SendMessageA(GetParent(handle), message, wParam, lParam);
    }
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
    case WM_SYSCOMMAND:
        systemCommand(handle, wParam, lParam);
        return 0;
    case WM_CONTEXTMENU:
        // The system menu is the window's context menu.
        openSystemMenuAt(handle, lParam);
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_F4 && altHeld(lParam)) {
            SendMessageA(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else if (wParam == VK_F10) {
            SendMessageA(handle, WM_SYSCOMMAND, SC_KEYMENU, 0);
        }
        return 0;
    case WM_SYSCHAR:
        if (wParam == ' ') {
            SendMessageA(handle, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        }
        return 0;
    case WM_SETCURSOR:
        return defaultSetCursor(handle, lParam);
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        return defaultTextMessage(handle, message, wParam, lParam);
    case WM_WINDOWPOSCHANGING:
        // As in Windows: the new size is kept within the tracking sizes.
        if (lParam != 0) {
            auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
            if (!(position->flags & SWP_NOSIZE)) {
                keepWithinTrackingSizes(handle, position->cx, position->cy);
            }
        }
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
        return controlColours(message, reinterpret_cast<HDC>(wParam));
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
