/*
 * Joins a window record with the control record at the same index into one PresentedControl for a
 * presenter to draw from. presentedIsDialog tells dialogs apart, presentedControlsOf gives a
 * dialog's child handles, and each handle then goes through presentedControl, where kindOf and
 * alignmentOf reduce window styles to the few cases a presenter draws. The result is a snapshot,
 * to be taken again after a change.
 */
#include "platform/user/presented_controls.h"
#include "platform/gdi/surface.h"
#include "platform/user/control_store.h"
#include "platform/user/dialog_store.h"
#include "platform/user/system_classes.h"
#include "platform/user/ui_text.h"

#include <cstring>

namespace {

PresentedControlKind buttonKind(const UserWindow& record) {
    switch (buttonType(record)) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        return PresentedControlKind::PushButton;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
        return PresentedControlKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return PresentedControlKind::RadioButton;
    case BS_GROUPBOX:
        return PresentedControlKind::GroupBox;
    default:
        return PresentedControlKind::Other;
    }
}

PresentedControlKind staticKind(const UserWindow& record) {
    switch (record.style & SS_TYPEMASK) {
    case SS_ICON:
        return PresentedControlKind::Icon;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_ETCHEDFRAME:
        return PresentedControlKind::Frame;
    case SS_ETCHEDHORZ:
        return PresentedControlKind::Line;
    default:
        return PresentedControlKind::Text;
    }
}

// The low style bits mean different things in each class, so the kind decides which are read;
// kinds other than static and edit come out Left. SS_CENTER and ES_CENTER are both 1, SS_RIGHT and
// ES_RIGHT both 2, so one comparison serves both. A static's whole type is compared, not single
// bits: SS_ICON is 3 and stays Left.
PresentedAlignment alignmentOf(const UserWindow& record, const UserControl& control) {
    DWORD bits = control.kind == ControlKind::Static ? (record.style & SS_TYPEMASK)
                 : control.kind == ControlKind::Edit ? (record.style & (ES_CENTER | ES_RIGHT))
                                                     : 0;
    return bits == SS_CENTER  ? PresentedAlignment::Centre
           : bits == SS_RIGHT ? PresentedAlignment::Right
                              : PresentedAlignment::Left;
}

PresentedControlKind kindOf(const UserWindow& record, const UserControl& control) {
    // Tested before the class: a button its parent draws would otherwise be sorted by its button
    // type and its own pixels not shown.
    if (record.ownSurface) {
        return PresentedControlKind::Surface;
    }
    switch (control.kind) {
    case ControlKind::Button:
        return buttonKind(record);
    case ControlKind::Static:
        return staticKind(record);
    case ControlKind::Edit:
        return PresentedControlKind::Edit;
    case ControlKind::ComboBox:
        return PresentedControlKind::ComboBox;
    case ControlKind::ScrollBar:
        return PresentedControlKind::ScrollBar;
    default:
        return PresentedControlKind::Other;
    }
}

} // namespace

bool presentedIsDialog(HWND window) {
    const UserWindow* record = findWindow(window);
    return record != nullptr &&
           std::strcmp(userClasses[record->classIndex].name, dialogClassName) == 0;
}

std::vector<HWND> presentedControlsOf(HWND dialog) {
    return childWindowsOf(dialog);
}

HWND presentedDialogOwner(HWND dialog) {
    const UserDialog* record = findDialog(dialog);
    // The owner may be gone while the dialog's record still holds its handle, hence the IsWindow
    // test.
    return record != nullptr && IsWindow(record->owner) ? record->owner : nullptr;
}

bool presentedControl(HWND handle, PresentedControl* out) {
    const UserWindow* record = findWindow(handle);
    // The refusals come before the reset below, so a false result leaves `out` as it was.
    if (record == nullptr || out == nullptr || !isChildWindow(*record)) {
        return false;
    }
    const UserControl& control = userControls[windowIndex(*record)];
    *out = PresentedControl{};
    out->kind = kindOf(*record, control);
    out->id = record->id;
    out->rect = record->windowRect;
    out->visible = record->visible;
    out->enabled = (record->style & WS_DISABLED) == 0;
    out->defaultButton =
        control.kind == ControlKind::Button && buttonType(*record) == BS_DEFPUSHBUTTON;
    out->text = userInterfaceText(record->caption);
    out->check = control.check;
    // Appending relies on the reset above: a reused `out` would otherwise keep its old entries
    // too.
    for (const std::string& item : control.items) {
        out->items.push_back(userInterfaceText(item));
    }
    out->selection = control.selection;
    out->dropped = control.dropped;
    out->droppedWidth = control.droppedWidth;
    out->listHeight = control.listHeight;
    // The kind is tested as well because SBS_VERT is 1, the same bit as SS_CENTER and
    // BS_DEFPUSHBUTTON.
    out->vertical = control.kind == ControlKind::ScrollBar && (record->style & SBS_VERT) != 0;
    out->minimum = control.minimum;
    out->maximum = control.maximum;
    out->position = control.position;
    // A system icon's handle lies below the program's range and so gives nullptr: IDI_APPLICATION,
    // 32512, loads as 0x17F00, under 0x20000.
    out->icon = userIconPicture(control.icon);
    out->alignment = alignmentOf(*record, control);
    out->centredVertically =
        control.kind == ControlKind::Static && (record->style & SS_CENTERIMAGE) != 0;
    out->readOnly = control.kind == ControlKind::Edit && (record->style & ES_READONLY) != 0;
    out->selectionStart = control.selectionStart;
    out->selectionEnd = control.selectionEnd;
    out->hasFont = gdiFontOf(control.font, &out->font);
    out->coloured = control.coloured;
    out->textColour = control.textColour;
    out->hasBackground = control.hasBackground;
    out->backgroundColour = control.backgroundColour;
    return true;
}
