// DialogBoxParamA, CreateDialogParamA and EndDialog: a dialog built from its
// template (its frame at the template's place, its controls in template
// order), WM_INITDIALOG, the focus, and for a modal dialog the loop that runs
// until EndDialog while every other window's messages keep coming.
#include "platform/user/dialog_groups.h"
#include "platform/user/dialog_manager.h"
#include "platform/user/dialog_presenter.h"
#include "platform/user/dialog_resources.h"
#include "platform/user/dialog_store.h"
#include "platform/user/dialog_units.h"
#include "platform/user/modal_loop.h"
#include "platform/user/system_classes.h"
#include "platform/user/window_geometry.h"

#include <cstdint>

namespace {

void (*openedHook)(HWND) = nullptr;

// As in Windows' dialog manager: the place and the size are each converted,
// so that a control's size does not depend on where it stands when a unit is
// no whole number of pixels.
RECT inPixels(short x, short y, short cx, short cy) {
    const RECT place = dialogUnitsToPixels(RECT{x, y, cx, cy});
    return RECT{place.left, place.top, place.left + place.right, place.top + place.bottom};
}

// As in Windows: the template places the dialog's client area, on the screen
// for a dialog without owner and in the owner's client area otherwise; the
// frame lies around it.
RECT frameRect(const DialogResource& resource, HWND owner, DWORD style) {
    RECT client = inPixels(resource.x, resource.y, resource.cx, resource.cy);
    if (const UserWindow* ownerRecord = findWindow(owner)) {
        int dx = ownerRecord->clientRect.left;
        int dy = ownerRecord->clientRect.top;
        client = RECT{client.left + dx, client.top + dy, client.right + dx, client.bottom + dy};
    }
    NonClientInsets frame = frameInsetsForStyle(style);
    return RECT{client.left - frame.left, client.top - frame.top, client.right + frame.right,
                client.bottom + frame.bottom};
}

bool makeControls(HWND dialog, HINSTANCE instance, const DialogResource& resource) {
    for (int i = 0; i < resource.controlCount; ++i) {
        const DialogControlTemplate& item = resource.controls[i];
        RECT place = inPixels(item.x, item.y, item.cx, item.cy);
        // As in Windows: a template's control ids are 16 bits, so -1 (a
        // control the program never addresses) is 65535.
        HMENU id = reinterpret_cast<HMENU>(static_cast<intptr_t>(static_cast<WORD>(item.id)));
        HWND control = CreateWindowExA(0, item.className, item.text, item.style | WS_CHILD,
                                       place.left, place.top, place.right - place.left,
                                       place.bottom - place.top, dialog, id, instance, nullptr);
        if (control == nullptr) {
            return false;
        }
    }
    return true;
}

HWND createDialog(HINSTANCE instance, const DialogResource& resource, HWND owner, DLGPROC procedure,
                  LPARAM param) {
    DWORD style = resource.style & ~static_cast<DWORD>(WS_VISIBLE | WS_CHILD);
    RECT frame = frameRect(resource, owner, style);
    HWND dialog = CreateWindowExA(0, dialogClassName, resource.caption, style, frame.left,
                                  frame.top, frame.right - frame.left, frame.bottom - frame.top,
                                  nullptr, nullptr, instance, nullptr);
    if (dialog == nullptr) {
        return nullptr;
    }
    UserDialog* record = newDialog(dialog, owner, procedure);
    if (record == nullptr || !makeControls(dialog, instance, resource)) {
        DestroyWindow(dialog);
        return nullptr;
    }
    if (const UserDialogPresenter* presenter = userDialogPresenter()) {
        record->presented = true;
        presenter->dialogReady(dialog);
    }
    HWND firstTabStop = nextTabStop(dialog, nullptr, false);
    LRESULT setsFocus =
        SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTabStop), param);
    if (!IsWindow(dialog)) {
        return nullptr;
    }
    // A true result leaves the focus to the dialog manager.
    if (setsFocus && firstTabStop != nullptr && IsWindow(firstTabStop)) {
        SetFocus(firstTabStop);
    }
    record = findDialog(dialog);
    if ((resource.style & WS_VISIBLE) && record != nullptr && !record->ended) {
        ShowWindow(dialog, SW_SHOWNORMAL);
    }
    return IsWindow(dialog) ? dialog : nullptr;
}

} // namespace

void userSetDialogOpenedHook(void (*opened)(HWND dialog)) {
    openedHook = opened;
}

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogFunc,
                        LPARAM initParam) {
    const DialogResource* resource = findDialogResource(templateName);
    if (resource == nullptr) {
        return nullptr;
    }
    return createDialog(instance, *resource, owner, dialogFunc, initParam);
}

// -1 when the template is missing or the dialog cannot be made, and when the
// loop ends without EndDialog (a WM_QUIT, or no window system and no timer
// that could ever bring a message).
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogFunc,
                        LPARAM initParam) {
    const DialogResource* resource = findDialogResource(templateName);
    if (resource == nullptr) {
        return -1;
    }
    // Where the keyboard was: a dialog opened from within another one's
    // loop (a second settings dialog from the main window's menu) gives it
    // back to that one when it ends, as a message box does.
    HWND focus = GetFocus();
    HWND dialog = createDialog(instance, *resource, owner, dialogFunc, initParam);
    UserDialog* record = findDialog(dialog);
    if (record == nullptr) {
        return -1;
    }
    ModalState state{record->ended, record->ended ? record->result : -1};
    record->modal = &state;
    // As in Windows: the owner takes no input while its dialog runs.
    bool disablesOwner = owner != nullptr && IsWindowEnabled(owner);
    if (disablesOwner) {
        EnableWindow(owner, FALSE);
    }
    if (openedHook != nullptr && !state.ended) {
        openedHook(dialog);
    }
    runModalLoop(&state.ended, dialog);
    if (disablesOwner) {
        EnableWindow(owner, TRUE);
    }
    if ((record = findDialog(dialog)) != nullptr) {
        record->modal = nullptr;
    }
    DestroyWindow(dialog);
    if (focus != nullptr && IsWindow(focus) && GetFocus() == nullptr) {
        SetFocus(focus);
    }
    return state.result;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    UserDialog* record = findDialog(dialog);
    if (record == nullptr) {
        return FALSE;
    }
    record->ended = true;
    record->result = result;
    if (record->modal != nullptr) {
        *record->modal = ModalState{true, result};
    }
    // The dialog goes from the screen at once; its window goes after its loop.
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}
