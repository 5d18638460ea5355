#include "platform/user/dialog_system.h"
#include "platform/user/control_gestures.h"
#include "platform/user/focus.h"
#include "platform/user/window_state.h"

namespace {

void postGesture(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (takesInput(control)) {
        PostMessageA(control, message, wParam, lParam);
    }
}

// Key messages carry a repeat count of 1, the Alt state in bit 29 and, for a
// key going up, the previous and transition states in bits 30 and 31.
LPARAM keyData(UINT message, bool shift, bool alt) {
    auto data = static_cast<uint32_t>(1u | (alt ? (1u << 29) : 0u));
    if (message == WM_KEYUP || message == WM_SYSKEYUP) {
        data |= 0xC0000000u;
    }
    return static_cast<LPARAM>(data) | (shift ? shiftKeyBit : 0);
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

void userDialogKey(HWND dialog, UINT message, WPARAM key, bool shift, bool alt) {
    HWND focus = GetFocus();
    HWND target = (focus != nullptr && isWithin(focus, dialog)) ? focus : dialog;
    postGesture(target, message, key, keyData(message, shift, alt));
}
