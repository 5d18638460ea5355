// The SCROLLBAR class and the scroll calls on it (SB_CTL). The bar itself
// never moves its thumb: it tells its parent what the user did, with the
// codes a Windows scroll bar gives for each gesture (WM_HSCROLL for SBS_HORZ,
// WM_VSCROLL for SBS_VERT), and the program sets the thumb where it wants it.
#include "platform/user/control_gestures.h"
#include "platform/user/control_store.h"
#include "platform/user/dialog_presenter.h"
#include "platform/user/system_classes.h"

#include <algorithm>

namespace {

UserControl* barOf(HWND handle, int bar) {
    return bar == SB_CTL ? findControl(handle, ControlKind::ScrollBar) : nullptr;
}

void tellParent(HWND handle, int code, int position) {
    const UserWindow* record = findWindow(handle);
    if (record == nullptr || record->parent == nullptr) {
        return;
    }
    UINT message = (record->style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    SendMessageA(record->parent, message, MAKEWPARAM(code, position),
                 reinterpret_cast<LPARAM>(handle));
}

// The keyboard on a focused bar: the arrows step a line, Page Up and Page
// Down a page, Home and End go to the ends; -1 for other keys.
int keyCode(WPARAM key) {
    switch (key) {
    case VK_LEFT:
    case VK_UP:
        return SB_LINELEFT;
    case VK_RIGHT:
    case VK_DOWN:
        return SB_LINERIGHT;
    case VK_PRIOR:
        return SB_PAGELEFT;
    case VK_NEXT:
        return SB_PAGERIGHT;
    case VK_HOME:
        return SB_LEFT;
    case VK_END:
        return SB_RIGHT;
    default:
        return -1;
    }
}

void gesture(HWND handle, int code, int position) {
    bool thumb = code == SB_THUMBTRACK || code == SB_THUMBPOSITION;
    tellParent(handle, code, thumb ? position : 0);
    // The thumb shows where the program left it once the gesture is over,
    // whether or not the program moved it.
    if (code == SB_THUMBPOSITION || code == SB_ENDSCROLL) {
        presentControlChange(handle);
    }
}

} // namespace

LRESULT CALLBACK scrollBarProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        // As in Windows: a new scroll bar control has the empty range 0 to 0.
        startControl(handle, ControlKind::ScrollBar);
        return TRUE;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case controlPressedMessage: {
        const UserWindow* record = findWindow(handle);
        if (record != nullptr && (record->style & WS_TABSTOP)) {
            SetFocus(handle);
        }
        return 0;
    }
    case scrollGestureMessage:
        gesture(handle, static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    case WM_KEYDOWN:
        if (keyCode(wParam) >= 0) {
            gesture(handle, keyCode(wParam), 0);
        }
        return 0;
    case WM_KEYUP:
        // Letting the key go ends the gesture.
        if (keyCode(wParam) >= 0) {
            gesture(handle, SB_ENDSCROLL, 0);
        }
        return 0;
    case WM_PAINT:
        ValidateRect(handle, nullptr);
        return 0;
    default:
        return DefWindowProcA(handle, message, wParam, lParam);
    }
}

// As in Windows: a new range takes the thumb into it; a range wider than
// 32767 is refused.
BOOL SetScrollRange(HWND handle, int barKind, int minPos, int maxPos, BOOL redraw) {
    UserControl* bar = barOf(handle, barKind);
    if (bar == nullptr || static_cast<long long>(maxPos) - minPos > 0x7FFF) {
        return FALSE;
    }
    bar->minimum = minPos;
    bar->maximum = std::max(minPos, maxPos);
    bar->position = std::clamp(bar->position, bar->minimum, bar->maximum);
    if (redraw) {
        presentControlChange(handle);
    }
    return TRUE;
}

// The thumb goes to the position, held within the range; the result is where
// it was.
int SetScrollPos(HWND handle, int barKind, int pos, BOOL redraw) {
    UserControl* bar = barOf(handle, barKind);
    if (bar == nullptr) {
        return 0;
    }
    int previous = bar->position;
    bar->position = std::clamp(pos, bar->minimum, bar->maximum);
    if (redraw) {
        presentControlChange(handle);
    }
    return previous;
}

int GetScrollPos(HWND handle, int barKind) {
    const UserControl* bar = barOf(handle, barKind);
    return bar != nullptr ? bar->position : 0;
}

BOOL GetScrollRange(HWND handle, int barKind, LPINT minPos, LPINT maxPos) {
    const UserControl* bar = barOf(handle, barKind);
    if (bar == nullptr || minPos == nullptr || maxPos == nullptr) {
        return FALSE;
    }
    *minPos = bar->minimum;
    *maxPos = bar->maximum;
    return TRUE;
}
