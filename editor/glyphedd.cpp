/*
 * Asks a yes-or-no question through one state shared by the whole file. confirmDeletion resets it
 * and lends it the name, creating the window runs build by way of WM_CREATE, and a button press
 * stores the answer together with the flag that ends the modal run. The answer is read back once
 * runModalWindow has returned.
 */
#include "editor/glyphedd.h"

#include "editor/controls.h"
#include "editor/editor_classes.h"
#include "editor/modal_window.h"

namespace {

struct Deletion {
    const std::string* name = nullptr;
    HWND focus = nullptr;
    bool done = false;
    bool confirmed = false;
};

Deletion deletion;

void build(HWND window) {
    makeControl(window, "STATIC", deletion.name->c_str(), SS_LEFT | SS_NOPREFIX, -1, 300, 150, 3600,
                330);
    makeControl(window, "STATIC", "上記を削除してもいいですか？", SS_LEFT, -1, 300, 600, 3600, 330);
    makeControl(window, "BUTTON", "削除", BS_PUSHBUTTON | WS_TABSTOP, IDOK, 4140, 150, 1395, 420);
    deletion.focus = makeControl(window, "BUTTON", "キャンセル", BS_DEFPUSHBUTTON | WS_TABSTOP,
                                 IDCANCEL, 4140, 630, 1395, 420);
}

LRESULT CALLBACK glypheddProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        build(window);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            deletion.confirmed = LOWORD(wParam) == IDOK;
            deletion.done = true;
        }
        return 0;
    default:
        return modalWindowProc(window, message, wParam, lParam, deletion.done, deletion.focus);
    }
}

} // namespace

void registerGlypheddClass(HINSTANCE instance) {
    registerWindowClass(instance, glypheddClassName, glypheddProc);
}

bool confirmDeletion(HWND owner, const std::string& name) {
    // The reset and the name must come before makeModalWindow, since build reads the name while
    // the window is being created. The pointer borrows the caller's string, which outlives the
    // modal run.
    deletion = Deletion{};
    deletion.name = &name;
    HWND window = makeModalWindow(owner, glypheddClassName, "削除", 5805, 1320, SIZE{5715, 1110});
    runModalWindow(window, deletion.focus, &deletion.done);
    return deletion.confirmed;
}
