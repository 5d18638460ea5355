// IsDialogMessageA: the dialog's keyboard, before a key reaches the control
// with the focus. Tab and Shift+Tab go from tab stop to tab stop, the arrow
// keys from control to control within a group (checking an automatic radio
// button they land on), Enter presses the focused or the default push
// button, Esc answers Cancel. A control keeps what its WM_GETDLGCODE asks
// for: the arrows of a list or scroll bar, every key of an open list.
#include "platform/user/control_gestures.h"
#include "platform/user/control_store.h"
#include "platform/user/dialog_buttons.h"
#include "platform/user/dialog_groups.h"
#include "platform/user/focus.h"

namespace {

bool isAutoRadio(HWND control) {
    const UserWindow* record = findWindow(control);
    return findControl(control, ControlKind::Button) != nullptr &&
           buttonType(*record) == BS_AUTORADIOBUTTON;
}

void moveInGroup(HWND dialog, HWND focus, bool previous) {
    if (focus == dialog) {
        return;
    }
    HWND next = nextGroupItem(dialog, focus, previous);
    if (next == nullptr || next == focus) {
        return;
    }
    SetFocus(next);
    if (isAutoRadio(next) && GetFocus() == next) {
        SendMessageA(next, BM_CLICK, 0, 0);
    }
}

void pressEnter(HWND dialog, HWND focus) {
    HWND button = enterButton(dialog, focus);
    if (button != nullptr && !IsWindowEnabled(button)) {
        return;
    }
    // Without a default push button Enter still answers OK.
    int id = button != nullptr ? GetDlgCtrlID(button) : IDOK;
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// Whether the dialog took the key for itself.
bool dialogKey(HWND dialog, const MSG& msg) {
    HWND focus = msg.hwnd;
    LRESULT wants = focus != dialog ? SendMessageA(focus, WM_GETDLGCODE, msg.wParam,
                                                   reinterpret_cast<LPARAM>(&msg))
                                    : 0;
    if (wants & DLGC_WANTALLKEYS) {
        return false;
    }
    bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (msg.wParam) {
    case VK_TAB:
        if (wants & DLGC_WANTTAB) {
            return false;
        }
        if (HWND next = nextTabStop(dialog, focus == dialog ? nullptr : focus, shift)) {
            SetFocus(next);
        }
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (wants & DLGC_WANTARROWS) {
            return false;
        }
        moveInGroup(dialog, focus, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
        return true;
    case VK_RETURN:
        pressEnter(dialog, focus);
        return true;
    case VK_ESCAPE:
        sendCancel(dialog);
        return true;
    default:
        return false;
    }
}

} // namespace

BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
    if (msg == nullptr || !IsWindow(dialog) || !isWithin(msg->hwnd, dialog)) {
        return FALSE;
    }
    if (msg->message == WM_KEYDOWN && dialogKey(dialog, *msg)) {
        return TRUE;
    }
    TranslateMessage(msg);
    DispatchMessageA(msg);
    return TRUE;
}
