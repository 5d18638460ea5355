// The BUTTON class: push buttons, check boxes, radio buttons and group
// boxes. A click of an automatic check box flips it, a click of an automatic
// radio button checks it and clears the other automatic radio buttons of its
// group; every click tells the parent BN_CLICKED.
#include "platform/user/control_gestures.h"
#include "platform/user/control_notify.h"
#include "platform/user/control_store.h"
#include "platform/user/dialog_groups.h"
#include "platform/user/dialog_presenter.h"
#include "platform/user/system_classes.h"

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
    for (HWND other : dialogGroupOf(record.parent, handle)) {
        const UserWindow* otherRecord = findWindow(other);
        if (other != handle && otherRecord != nullptr && isAutoRadio(*otherRecord)) {
            setCheck(other, BST_UNCHECKED);
        }
    }
}

void click(HWND handle) {
    const UserWindow* record = findWindow(handle);
    UserControl* control = findControl(handle, ControlKind::Button);
    if (record == nullptr || control == nullptr || buttonType(*record) == BS_GROUPBOX) {
        return;
    }
    switch (buttonType(*record)) {
    case BS_AUTOCHECKBOX:
        setCheck(handle, control->check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
        break;
    case BS_AUTO3STATE:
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
    UserControl* control = findControl(handle, ControlKind::Button);
    switch (message) {
    case WM_NCCREATE:
        startControl(handle, ControlKind::Button);
        return TRUE;
    case WM_GETDLGCODE:
        return dialogCode(*record);
    case BM_GETCHECK:
        return control != nullptr ? control->check : 0;
    case BM_SETCHECK:
        setCheck(handle, checkFor(*record, wParam));
        return 0;
    case BM_CLICK:
    case controlPressedMessage:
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
            control->spaceDown = false;
            click(handle);
        }
        return 0;
    case WM_KILLFOCUS:
        if (control != nullptr) {
            control->spaceDown = false;
        }
        return 0;
    case WM_PAINT:
        ValidateRect(handle, nullptr);
        return 0;
    default:
        return DefWindowProcA(handle, message, wParam, lParam);
    }
}
