// The STATIC class: texts, frames and lines, and icons (SS_ICON). As in
// Windows an icon static loads the icon its text names (a resource number,
// from a template) and takes the size of the system's icons, and a static
// asks its parent for its colours each time it paints (WM_CTLCOLORSTATIC).
#include "platform/user/control_notify.h"
#include "platform/user/control_store.h"
#include "platform/user/dialog_units.h"
#include "platform/user/system_classes.h"

namespace {

bool isIcon(const UserWindow& record) {
    return (record.style & SS_TYPEMASK) == SS_ICON;
}

void loadIcon(HWND handle, const UserWindow& record, const CREATESTRUCTA& create) {
    UserControl* control = findControl(handle, ControlKind::Static);
    if (control == nullptr || create.lpszName == nullptr) {
        return;
    }
    control->icon = LoadIconA(create.hInstance, create.lpszName);
    int size = iconPixels();
    MoveWindow(handle, record.windowRect.left, record.windowRect.top, size, size, FALSE);
}

} // namespace

LRESULT CALLBACK staticProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    const UserWindow* record = findWindow(handle);
    if (record == nullptr) {
        return 0;
    }
    switch (message) {
    case WM_NCCREATE:
        startControl(handle, ControlKind::Static);
        return TRUE;
    case WM_CREATE:
        if (isIcon(*record) && lParam != 0) {
            loadIcon(handle, *record, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
        }
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_PAINT:
        ValidateRect(handle, nullptr);
        askControlColours(handle, WM_CTLCOLORSTATIC);
        return 0;
    case WM_SETTEXT: {
        LRESULT result = DefWindowProcA(handle, message, wParam, lParam);
        InvalidateRect(handle, nullptr, TRUE);
        return result;
    }
    default:
        return defaultControlProc(handle, message, wParam, lParam);
    }
}
