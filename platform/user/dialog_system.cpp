/*
 * Turns what the presenter reports into queued messages, so the control procedures act on them
 * later and not inside the presenter's call. Most reports are dropped here when the control takes
 * no input at that moment. An edit field's text does not travel in its message but waits in the
 * control's record.
 */
#include "platform/user/dialog_system.h"
#include "platform/user/control_gestures.h"
#include "platform/user/control_store.h"
#include "platform/user/focus.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_state.h"

namespace {

void postGesture(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (takesInput(control)) {
        PostMessageA(control, message, wParam, lParam);
    }
}

} // namespace

void userControlPressed(HWND control) {
    postGesture(control, controlPressedMessage, 0, 0);
}

void userButtonClicked(HWND button) {
    postGesture(button, BM_CLICK, 0, 0);
}

void userComboDroppedDown(HWND combo) {
    postGesture(combo, comboDroppedMessage, 0, 0);
}

void userComboChose(HWND combo, int index) {
    postGesture(combo, comboChosenMessage, static_cast<WPARAM>(index), 0);
}

void userComboClosedUp(HWND combo) {
    // Even a control that was disabled meanwhile hears that its list closed.
    if (IsWindow(combo)) {
        PostMessageA(combo, comboClosedMessage, 0, 0);
    }
}

void userScrollGesture(HWND bar, int code, int position) {
    postGesture(bar, scrollGestureMessage, static_cast<WPARAM>(code), position);
}

void userEditChanged(HWND edit, const char* text, int caret) {
    UserControl* control = findControl(edit, ControlKind::Edit);
    if (control == nullptr || !takesInput(edit) || text == nullptr) {
        return;
    }
    control->userText = text;
    control->userCaret = caret;
    // One message serves several reports: "a" and then "ab" before it is handled leave a single
    // editChangedMessage, which finds "ab".
    if (!control->userTextPending) {
        // A failed post leaves the flag false, so the next report posts again.
        control->userTextPending = PostMessageA(edit, editChangedMessage, 0, 0) != FALSE;
    }
}

void userDialogKey(HWND dialog, UINT message, WPARAM key, bool shift, bool alt) {
    HWND focus = GetFocus();
    HWND target = (focus != nullptr && isWithin(focus, dialog)) ? focus : dialog;
    if (takesInput(target)) {
        // The modifiers go along with the key because dialogKey asks for Shift only when the
        // message is handled.
        postInput(target, message, key, keyMessageData(message, alt),
                  InputState{shift, false, alt, false});
    }
}
