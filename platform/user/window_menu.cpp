// A window's menu bar: SetMenu, GetMenu, DrawMenuBar.
#include "platform/user/menu_store.h"
#include "platform/user/presenter.h"
#include "platform/user/window_geometry.h"

// A null menu is valid and takes the bar away; a non-null handle must name an existing menu,
// otherwise nothing changes.
BOOL SetMenu(HWND handle, HMENU menu) {
    UserWindow* window = findWindow(handle);
    if (window == nullptr || (menu != nullptr && findMenu(menu) == nullptr)) {
        return FALSE;
    }
    // Read before placeWindow replaces the client rectangle, because invalidateAfterResize needs
    // the earlier size for its comparison.
    int oldWidth = clientWidth(*window);
    int oldHeight = clientHeight(*window);
    window->menu = menu;
    // The outer rectangle stays; the bar takes its height from the client area.
    const RECT outer = window->windowRect;
    placeWindow(*window, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
    if (const UserPresenter* presenter = userPresenter()) {
        presenter->menuBarChanged(handle);
    }
    // From here on only the handle is used: a window procedure runs during this call and may
    // destroy the window, so the record pointer must not be relied on afterwards.
    reportPlacement(handle, true, false);
    invalidateAfterResize(handle, oldWidth, oldHeight);
    return TRUE;
}

HMENU GetMenu(HWND handle) {
    const UserWindow* window = findWindow(handle);
    return window != nullptr ? window->menu : nullptr;
}

BOOL DrawMenuBar(HWND handle) {
    if (findWindow(handle) == nullptr) {
        return FALSE;
    }
    if (const UserPresenter* presenter = userPresenter()) {
        presenter->menuBarChanged(handle);
    }
    return TRUE;
}
