/*
 * Asks for a name in a modal window and hands it to the caller's function, which registers it or
 * answers with a refusal. runRegistration resets the shared state, opens the window and runs it
 * until `done` is set; the window procedure works on that same state. A refusal is shown and
 * leaves the window open for another try, while success or cancelling ends it.
 */
#include "editor/glypheda.h"

#include "editor/controls.h"
#include "editor/editor_classes.h"
#include "editor/editor_look.h"
#include "editor/modal_window.h"
#include "editor/name_field.h"
#include "editor/program_text.h"

namespace {

struct Registration {
    // Borrowed from the caller of runRegistration, and used only while that call runs.
    const RegisterName* tryRegister = nullptr;
    HWND field = nullptr;
    HWND focus = nullptr;
    NameField name;
    // `done` ends the window either way; `made` tells success from cancelling.
    bool done = false;
    bool made = false;
};

Registration registration;

void build(HWND window) {
    makeTextAt(window, "登録文字又は認識マーク", 300, 150);
    registration.field = makeControl(window, "EDIT", "", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP,
                                     glyphedaId::name, 300, 585, 2715, 465);
    limitToNameBytes(registration.name, registration.field);
    makeControl(window, "BUTTON", "登録", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, 3240, 150, 1215,
                420);
    makeControl(window, "BUTTON", "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 3240, 630,
                1215, 420);
}

// An empty answer means success. The field's text is converted to UTF-8 before it is handed over.
void registerName(HWND window) {
    std::string refusal =
        (*registration.tryRegister)(utf8OfProgramText(controlText(registration.field)));
    if (!refusal.empty()) {
        showEditorMessage(window, refusal);
        SetFocus(registration.field);
        return;
    }
    registration.made = true;
    registration.done = true;
}

LRESULT CALLBACK glyphedaProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        build(window);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            registerName(window);
        } else if (LOWORD(wParam) == IDCANCEL) {
            registration.done = true;
        } else if (LOWORD(wParam) == glyphedaId::name) {
            nameFieldNotified(registration.name, HIWORD(wParam));
        }
        return 0;
    case nameRefusedMessage:
        sayNameRefusal(registration.name, window);
        return 0;
    default:
        return modalWindowProc(window, message, wParam, lParam, registration.done,
                               registration.focus);
    }
}

} // namespace

void registerGlyphedaClass(HINSTANCE instance) {
    registerWindowClass(instance, glyphedaClassName, glyphedaProc);
}

bool runRegistration(HWND owner, const RegisterName& tryRegister) {
    // Clears what an earlier run left, above all `done`, which would otherwise still be true. It
    // must come before the window is made, as WM_CREATE fills in the field.
    registration = Registration{};
    registration.tryRegister = &tryRegister;
    // The text field reaches below the design's 1275 twips less a caption:
    // the window grows to hold it.
    HWND window = makeModalWindow(owner, glyphedaClassName, "登録", 4680, 1275, SIZE{4560, 1170});
    runModalWindow(window, registration.field, &registration.done);
    return registration.made;
}
