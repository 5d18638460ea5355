/*
 * Keeps the control state in a table parallel to the window records, so finding it takes a live
 * window record first and then a matching kind.
 */
#include "platform/user/control_store.h"

UserControl userControls[maxWindows];

UserControl* findControl(HWND window, ControlKind kind) {
    const UserWindow* record = findWindow(window);
    if (record == nullptr) {
        return nullptr;
    }
    UserControl& control = userControls[windowIndex(*record)];
    return control.kind == kind ? &control : nullptr;
}

UserControl& startControl(HWND window, ControlKind kind) {
    // Only called by a control's own procedure, for its own live window.
    UserControl& control = userControls[windowIndex(*findWindow(window))];
    control = UserControl{};
    control.kind = kind;
    // Zero would select the first entry, so no selection has to be set explicitly.
    control.selection = -1;
    return control;
}

void releaseControlState(const UserWindow& record) {
    // This puts the kind back to None, so findControl no longer matches this slot.
    userControls[windowIndex(record)] = UserControl{};
}

UINT buttonType(const UserWindow& record) {
    return static_cast<UINT>(record.style & BS_TYPEMASK);
}
