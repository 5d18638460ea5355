// The dialog presenter: what shows dialogs, their controls and message boxes
// on a real window system. A dialog's frame is a top-level window like any
// other (presenter.h); this presenter draws what lies inside it from the
// control records (presented_controls.h) and reports what the user does to
// them through dialog_system.h, from inside its hooks or the layer's waits
// only, as the window presenter does.
//
// Without one (tests, tools) dialogs still run on their records, and a
// message box is answered at once with its default button.
#pragma once

#include "platform/win32.h"

struct UserDialogPresenter {
    // The dialog and all of its controls exist, the dialog still hidden:
    // build what shows them, in the records' order (the stacking order, the
    // first control on top).
    void (*dialogReady)(HWND dialog);
    // Something of the control changed: text, check, entries, selection,
    // drop-down, range or thumb, enabled or shown.
    void (*controlChanged)(HWND control);
    // The keyboard focus moved to `window` (nullptr: to no window).
    void (*focusChanged)(HWND window);
    // Shows a message box owned by `owner` (nullptr: none) and returns at
    // once; the presenter reports the button pressed with
    // userMessageBoxClosed(serial, ...). Texts are UTF-8.
    void (*openMessageBox)(int serial, HWND owner, const char* text, const char* caption,
                           UINT type);
};

// Installs `presenter` (copied), or none for nullptr.
void userSetDialogPresenter(const UserDialogPresenter* presenter);
// The installed presenter, or nullptr.
const UserDialogPresenter* userDialogPresenter();

// Tells the presenter that a child window changed: the dialog presenter for
// a control of a dialog it has built, the window presenter for a child of a
// top-level window; nothing for any other window.
void presentControlChange(HWND window);

struct UserWindow;
// Whether the window presenter shows this child window (childCreated).
bool presentsChild(const UserWindow& child);
