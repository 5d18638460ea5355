/*
 * Controls reach their parent through synchronous SendMessageA calls, so the parent's handler
 * runs, and may even destroy the control, before the call returns. Font and colours live in the
 * control's userControls entry, and a stored change goes on to presentControlChange.
 */
#include "platform/user/control_notify.h"
#include "platform/gdi/surface.h"
#include "platform/user/control_store.h"
#include "platform/user/dialog_presenter.h"

void notifyParent(HWND control, UINT code) {
    const UserWindow* window = findWindow(control);
    if (window == nullptr || window->parent == nullptr) {
        return;
    }
    // The id fills the low word, cut to 16 bits, and the code the high word: id 5 with code 1
    // gives 0x00010005.
    SendMessageA(window->parent, WM_COMMAND, MAKEWPARAM(window->id, code),
                 reinterpret_cast<LPARAM>(control));
}

LRESULT defaultControlProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_SETFONT && message != WM_GETFONT) {
        return DefWindowProcA(handle, message, wParam, lParam);
    }
    const UserWindow* window = findWindow(handle);
    UserControl* control = window != nullptr ? &userControls[windowIndex(*window)] : nullptr;
    if (control == nullptr || control->kind == ControlKind::None) {
        return 0;
    }
    if (message == WM_GETFONT) {
        return reinterpret_cast<LRESULT>(control->font);
    }
    // Only the handle is kept, so the font must outlive its use here.
    control->font = reinterpret_cast<HFONT>(wParam);
    presentControlChange(handle);
    return 0;
}

void askControlColours(HWND handle, UINT ctlColorMessage) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr || window->parent == nullptr) {
        return;
    }
    // Nothing is drawn in this context; it only carries back the text colour the parent sets in
    // it.
    HDC dc = CreateCompatibleDC(nullptr);
    auto brush = reinterpret_cast<HBRUSH>(SendMessageA(window->parent, ctlColorMessage,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(handle)));
    COLORREF text = GetTextColor(dc);
    DeleteDC(dc);
    // Looked up again because the parent's handler may have destroyed the window.
    window = findWindow(handle);
    if (window == nullptr) {
        return;
    }
    UserControl& control = userControls[windowIndex(*window)];
    COLORREF background = 0;
    bool hasBackground = gdiBrushColour(brush, &background);
    // The first answer is stored whatever its colours, as coloured is still false.
    if (control.coloured && control.textColour == text && control.hasBackground == hasBackground &&
        (!hasBackground || control.backgroundColour == background)) {
        return;
    }
    control.coloured = true;
    control.textColour = text;
    control.hasBackground = hasBackground;
    control.backgroundColour = hasBackground ? background : 0;
    presentControlChange(handle);
}
