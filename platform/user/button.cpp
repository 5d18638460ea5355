// The BUTTON class: push buttons, check boxes, radio buttons, group boxes
// and buttons their parent draws (BS_OWNERDRAW). A click of an automatic
// check box flips it, a click of an automatic radio button checks it and
// clears the other automatic radio buttons of its group; every click tells
// the parent BN_CLICKED. As in Windows a button held down by the mouse
// takes the capture and clicks when the button is let go over it; a button
// drawn by its parent is asked for its picture (WM_DRAWITEM) whenever it
// paints, its state in the item's state.
#include "platform/user/control_gestures.h"
#include "platform/user/control_notify.h"
#include "platform/user/control_store.h"
#include "platform/user/dialog_groups.h"
#include "platform/user/dialog_presenter.h"
#include "platform/user/system_classes.h"
#include "platform/user/window_geometry.h"

namespace {

bool isAutoRadio(const UserWindow& record) {
    return buttonType(record) == BS_AUTORADIOBUTTON;
}

bool hasCheck(const UserWindow& record) {
    switch (buttonType(record)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_AUTORADIOBUTTON:
        return true;
    default:
        return false;
    }
}

// An unchanged value returns early, so presentControlChange runs only when the check really
// differs, as when a radio button already checked is clicked again.
void setCheck(HWND handle, UINT check) {
    UserControl* control = findControl(handle, ControlKind::Button);
    if (control == nullptr || control->check == check) {
        return;
    }
    control->check = check;
    presentControlChange(handle);
}

// As in Windows: the automatic radio buttons of the group, this one apart.
void clearOtherRadios(HWND handle, const UserWindow& record) {
    // The others are cleared through setCheck alone, so the parent gets no BN_CLICKED for them.
    for (HWND other : dialogGroupOf(record.parent, handle)) {
        const UserWindow* otherRecord = findWindow(other);
        if (other != handle && otherRecord != nullptr && isAutoRadio(*otherRecord)) {
            setCheck(other, BST_UNCHECKED);
        }
    }
}

// Shared by the mouse, the Space key and BM_CLICK. Types that are not automatic keep their check
// here and only notify; their owner changes it with BM_SETCHECK. The notification comes last, so
// the parent finds the new check in place and nothing here uses the record after its handler has
// run.
void click(HWND handle) {
    const UserWindow* record = findWindow(handle);
    UserControl* control = findControl(handle, ControlKind::Button);
    if (record == nullptr || control == nullptr || buttonType(*record) == BS_GROUPBOX) {
        return;
    }
    switch (buttonType(*record)) {
    case BS_AUTOCHECKBOX:
        // An indeterminate check also goes to unchecked.
        setCheck(handle, control->check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
        break;
    case BS_AUTO3STATE:
        // Cycles unchecked (0), checked (1), indeterminate (2) and back to 0.
        setCheck(handle, (control->check + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON:
        setCheck(handle, BST_CHECKED);
        clearOtherRadios(handle, *record);
        break;
    default:
        break;
    }
    notifyParent(handle, BN_CLICKED);
}

bool ownerDrawn(const UserWindow& record) {
    return buttonType(record) == BS_OWNERDRAW;
}

void redrawOwnerDrawn(HWND handle, const UserWindow& record) {
    if (ownerDrawn(record)) {
        InvalidateRect(handle, nullptr, TRUE);
    }
}

// BeginPaint and EndPaint run for each type, even those that draw nothing here, because they
// validate the window; otherwise WM_PAINT would keep coming.
void paint(HWND handle, const UserWindow& record, const UserControl& control) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(handle, &paint);
    if (ownerDrawn(record) && dc != nullptr) {
        UINT state = (control.pushed ? ODS_SELECTED : 0) |
                     ((record.style & WS_DISABLED) ? ODS_DISABLED : 0) |
                     (GetFocus() == handle ? ODS_FOCUS : 0);
        DRAWITEMSTRUCT item{ODT_BUTTON, static_cast<UINT>(record.id),
                            0,          ODA_DRAWENTIRE,
                            state,      handle,
                            dc,         RECT{0, 0, clientWidth(record), clientHeight(record)},
                            0};
        // Must be sent, not posted: the item is on this stack frame and its device context is good
        // only until EndPaint.
        SendMessageA(record.parent, WM_DRAWITEM, static_cast<WPARAM>(record.id),
                     reinterpret_cast<LPARAM>(&item));
    }
    EndPaint(handle, &paint);
}

// The comparison keeps a stream of mouse moves from invalidating the button unless the pointer
// crosses its edge.
void setPushed(HWND handle, bool pushed) {
    UserControl* control = findControl(handle, ControlKind::Button);
    const UserWindow* record = findWindow(handle);
    if (control == nullptr || control->pushed == pushed) {
        return;
    }
    control->pushed = pushed;
    redrawOwnerDrawn(handle, *record);
}

bool inside(const UserWindow& record, LPARAM point) {
    // The casts keep the sign: with the capture held, a point left of or above the button is
    // negative, and 0xFFFF must read as -1, not 65535.
    auto x = static_cast<int16_t>(LOWORD(point));
    auto y = static_cast<int16_t>(HIWORD(point));
    return x >= 0 && y >= 0 && x < clientWidth(record) && y < clientHeight(record);
}

void mouse(HWND handle, UINT message, LPARAM point) {
    const UserWindow* record = findWindow(handle);
    if (buttonType(*record) == BS_GROUPBOX) {
        return;
    }
    switch (message) {
    case WM_LBUTTONDOWN:
        SetFocus(handle);
        SetCapture(handle);
        setPushed(handle, true);
        break;
    case WM_MOUSEMOVE:
        // Dragging out with the capture held lifts the button, and dragging back in pushes it
        // again; moves without the capture change nothing.
        if (GetCapture() == handle) {
            setPushed(handle, inside(*record, point));
        }
        break;
    default: { // WM_LBUTTONUP
        const UserControl* control = findControl(handle, ControlKind::Button);
        // Worked out before ReleaseCapture, which sends WM_CAPTURECHANGED; that handler clears
        // `pushed`, and a later test would lose every click.
        bool clicks = GetCapture() == handle && control != nullptr && control->pushed;
        if (GetCapture() == handle) {
            ReleaseCapture();
        }
        setPushed(handle, false);
        // Handlers run by the capture change or the redraw can destroy the window, hence the
        // second look.
        if (clicks && IsWindow(handle)) {
            click(handle);
        }
        break;
    }
    }
}

LRESULT dialogCode(const UserWindow& record) {
    switch (buttonType(record)) {
    case BS_PUSHBUTTON:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    default:
        return DLGC_BUTTON;
    }
}

// BM_SETCHECK: only buttons with a check keep one. A value beyond the three
// states checks the button.
UINT checkFor(const UserWindow& record, WPARAM wParam) {
    if (!hasCheck(record)) {
        return BST_UNCHECKED;
    }
    return wParam <= BST_INDETERMINATE ? static_cast<UINT>(wParam) : BST_CHECKED;
}

} // namespace

LRESULT CALLBACK buttonProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    const UserWindow* record = findWindow(handle);
    if (record == nullptr) {
        return 0;
    }
    // Looked up before WM_NCCREATE calls startControl, so it can be null; the cases below that use
    // it check for that.
    UserControl* control = findControl(handle, ControlKind::Button);
    switch (message) {
    case WM_NCCREATE:
        startControl(handle, ControlKind::Button);
        return TRUE;
    case WM_GETDLGCODE:
        return dialogCode(*record);
    case BM_GETCHECK:
        return control != nullptr ? control->check : 0;
    case BM_GETSTATE:
        // The check fills the low two bits, with the flags above it: checked, pushed and focused
        // is 1 | 4 | 8 = 13.
        return control == nullptr ? 0
                                  : control->check | (control->pushed ? BST_PUSHED : 0) |
                                        (GetFocus() == handle ? BST_FOCUS : 0);
    case BM_SETCHECK:
        setCheck(handle, checkFor(*record, wParam));
        return 0;
    case BM_CLICK:
    case controlPressedMessage:
        // Both messages take the focus, but only BM_CLICK clicks. SetFocus runs other handlers, so
        // the window is tested again before the click.
        if (buttonType(*record) != BS_GROUPBOX) {
            SetFocus(handle);
        }
        if (message == BM_CLICK && IsWindow(handle)) {
            click(handle);
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && control != nullptr) {
            control->spaceDown = true;
        }
        return 0;
    case WM_KEYUP:
        // As in Windows: the Space key clicks when it is let go.
        if (wParam == VK_SPACE && control != nullptr && control->spaceDown) {
            // Cleared before the click, as the parent's handler may destroy the button and its
            // state with it.
            control->spaceDown = false;
            click(handle);
        }
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // Losing the focus while Space is down cancels the click, so a later release of the key
        // does nothing.
        if (control != nullptr && message == WM_KILLFOCUS) {
            control->spaceDown = false;
        }
        redrawOwnerDrawn(handle, *record);
        if (record->style & BS_NOTIFY) {
            notifyParent(handle, message == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        // The second press of a double click counts as an ordinary press, so quick clicks are all
        // reported.
        mouse(handle, message == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : message, lParam);
        return 0;
    case WM_CAPTURECHANGED:
        // Reached both when another window takes the capture, which abandons the press without a
        // click, and from the ReleaseCapture in mouse.
        setPushed(handle, false);
        return 0;
    case WM_ENABLE:
        redrawOwnerDrawn(handle, *record);
        return 0;
    case WM_PAINT:
        if (control != nullptr) {
            paint(handle, *record, *control);
        } else {
            // With no state to paint from, the window is still validated, or WM_PAINT would repeat
            // without end.
            ValidateRect(handle, nullptr);
        }
        return 0;
    default:
        return defaultControlProc(handle, message, wParam, lParam);
    }
}
