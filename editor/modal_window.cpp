/*
 * Runs a window as a modal one with a message loop of its own. The window is made hidden, then
 * runModalWindow shows it and handles the thread's messages until the flag it shares with the
 * window's procedure is set. On WM_CLOSE modalWindowProc only sets that flag, leaving the
 * destruction to the end of the loop.
 */
#include "editor/modal_window.h"

#include "editor/twips.h"

HWND makeModalWindow(HWND owner, const char* className, const char* caption, int outerWidth,
                     int outerHeight, SIZE contents) {
    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    SIZE size = windowSizeForTwips(style, outerWidth, outerHeight, contents);
    return CreateWindowExA(0, className, caption, style, 0, 0, size.cx, size.cy, owner, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

bool takenByDialogKeyboard(HWND window, MSG* msg) {
    return msg->message != WM_CHAR && IsDialogMessageA(window, msg);
}

void runModalWindow(HWND window, HWND first, const bool* done) {
    HWND owner = GetWindow(window, GW_OWNER);
    HWND focus = GetFocus();
    RECT outer{};
    GetWindowRect(window, &outer);
    POINT at = centredOver(owner, SIZE{outer.right - outer.left, outer.bottom - outer.top});
    MoveWindow(window, at.x, at.y, outer.right - outer.left, outer.bottom - outer.top, FALSE);
    // Only an owner that was enabled here is enabled again at the end; one that was already
    // disabled stays so.
    bool disablesOwner = owner != nullptr && IsWindowEnabled(owner);
    if (disablesOwner) {
        EnableWindow(owner, FALSE);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    SetFocus(first);
    MSG msg;
    while (!*done && IsWindow(window)) {
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == -1) {
            break;
        }
        if (got == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!takenByDialogKeyboard(window, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    // The owner is enabled before the window is destroyed, because Windows does not activate a
    // disabled window and could bring another program's forward.
    if (disablesOwner) {
        EnableWindow(owner, TRUE);
    }
    if (IsWindow(window)) {
        DestroyWindow(window);
    }
    if (IsWindow(focus)) {
        SetFocus(focus);
    }
}

void keepFocusAcrossActivation(HWND window, WPARAM wParam, HWND& kept) {
    HWND focus = GetFocus();
    if (LOWORD(wParam) == WA_INACTIVE) {
        // Only a direct child is remembered; otherwise the control kept earlier stays the one to
        // return to.
        if (focus != nullptr && GetParent(focus) == window) {
            kept = focus;
        }
    } else if (IsWindow(kept) && GetParent(kept) == window) {
        SetFocus(kept);
    }
}

LRESULT eraseWithFace(HWND window, WPARAM dc) {
    RECT client{};
    GetClientRect(window, &client);
    // The brush belongs to the system, so it is not deleted.
    FillRect(reinterpret_cast<HDC>(dc), &client, GetSysColorBrush(COLOR_BTNFACE));
    return 1;
}

LRESULT modalWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& done,
                        HWND& focus) {
    switch (message) {
    case WM_CLOSE:
        done = true;
        return 0;
    case WM_ACTIVATE:
        keepFocusAcrossActivation(window, wParam, focus);
        // DefWindowProcA would put the focus on the window itself here, taking it from the
        // restored control.
        return 0;
    case WM_ERASEBKGND:
        return eraseWithFace(window, wParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
