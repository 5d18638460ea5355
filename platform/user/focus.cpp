// SetFocus and GetFocus.
#include "platform/user/focus.h"
#include "platform/user/dialog_presenter.h"
#include "platform/user/window_store.h"

namespace {

HWND focus = nullptr;
// Counts the focus changes, so that a change made while the window losing
// the focus handles WM_KILLFOCUS (a message box it opens, say) wins.
unsigned changes = 0;

void presentFocus() {
    if (const UserDialogPresenter* presenter = userDialogPresenter()) {
        presenter->focusChanged(focus);
    }
}

} // namespace

HWND GetFocus() {
    if (findWindow(focus) == nullptr) {
        focus = nullptr;
    }
    return focus;
}

// As in Windows: a disabled window takes no keyboard input and so no focus.
HWND SetFocus(HWND window) {
    if (window != nullptr && (findWindow(window) == nullptr || !IsWindowEnabled(window))) {
        return nullptr;
    }
    HWND previous = GetFocus();
    if (previous == window) {
        return previous;
    }
    focus = window;
    unsigned change = ++changes;
    if (previous != nullptr) {
        SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    }
    if (change == changes && window != nullptr && GetFocus() == window) {
        SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    if (change == changes) {
        presentFocus();
    }
    return previous;
}

void forgetFocusOf(HWND window) {
    if (focus == window) {
        focus = nullptr;
        ++changes;
    }
}

bool isWithin(HWND window, HWND ancestor) {
    for (int depth = 0; depth < maxWindows; ++depth) {
        if (window == nullptr) {
            return false;
        }
        if (window == ancestor) {
            return true;
        }
        const UserWindow* record = findWindow(window);
        if (record == nullptr || !isChildWindow(*record)) {
            return false;
        }
        window = record->parent;
    }
    return false;
}
