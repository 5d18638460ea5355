// MessageBoxA: modal to its owner, which takes no input while the box is
// open, while every other window's messages keep coming (the timers too).
// The box takes the focus and gives it back when it closes, as in Windows.
#include "platform/user/dialog_manager.h"
#include "platform/user/dialog_presenter.h"
#include "platform/user/dialog_system.h"
#include "platform/user/modal_loop.h"
#include "platform/user/ui_text.h"

#include <iterator>
#include <string>

namespace {

struct OpenBox {
    int serial;
    bool closed;
    int result;
};

constexpr int maxOpenBoxes = 8;

MessageBoxAnswer answerHook = nullptr;
OpenBox* openBoxes[maxOpenBoxes];
int openCount = 0;
int lastSerial = 0;

// The default button of the box's buttons.
int defaultAnswer(UINT type) {
    static const int buttons[][3] = {
        {IDOK, IDOK, IDOK},      {IDOK, IDCANCEL, IDCANCEL}, {IDOK, IDOK, IDOK},
        {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, IDNO},
    };
    UINT kind = type & 0x0F;
    int place = (type & MB_DEFBUTTON3) ? 2 : (type & MB_DEFBUTTON2) ? 1 : 0;
    return kind < std::size(buttons) ? buttons[kind][place] : IDOK;
}

int runPresented(const UserDialogPresenter& presenter, HWND owner, const std::string& text,
                 const std::string& caption, UINT type) {
    if (openCount == maxOpenBoxes) {
        return defaultAnswer(type);
    }
    OpenBox box{++lastSerial, false, defaultAnswer(type)};
    openBoxes[openCount++] = &box;
    presenter.openMessageBox(box.serial, owner, text.c_str(), caption.c_str(), type);
    runModalLoop(&box.closed);
    --openCount;
    return box.result;
}

int answer(HWND owner, const std::string& text, const std::string& caption, UINT type) {
    if (answerHook != nullptr) {
        return answerHook(owner, text.c_str(), caption.c_str(), type);
    }
    if (const UserDialogPresenter* presenter = userDialogPresenter()) {
        return runPresented(*presenter, owner, text, caption, type);
    }
    return defaultAnswer(type);
}

} // namespace

void userSetMessageBoxAnswer(MessageBoxAnswer hook) {
    answerHook = hook;
}

void userMessageBoxClosed(int serial, int result) {
    for (int i = 0; i < openCount; ++i) {
        if (openBoxes[i]->serial == serial) {
            openBoxes[i]->closed = true;
            openBoxes[i]->result = result;
        }
    }
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    if (owner != nullptr && !IsWindow(owner)) {
        return 0;
    }
    // As in Windows: a box without caption is titled "Error".
    std::string shownText = userInterfaceText(text != nullptr ? text : "");
    std::string shownCaption = userInterfaceText(caption != nullptr ? caption : "Error");
    HWND focus = GetFocus();
    bool disablesOwner = owner != nullptr && IsWindowEnabled(owner);
    SetFocus(nullptr);
    if (disablesOwner) {
        EnableWindow(owner, FALSE);
    }
    int result = answer(owner, shownText, shownCaption, type);
    if (disablesOwner && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
    }
    if (IsWindow(focus)) {
        SetFocus(focus);
    }
    return result;
}
