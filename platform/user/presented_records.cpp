/*
 * Copies window and menu records into plain structures for a presenter. Each call looks its handle
 * up afresh, so one gone stale is refused instead of read, and a refusal writes nothing to the
 * caller's structure.
 */
#include "platform/user/presented_records.h"
#include "platform/user/menu_store.h"
#include "platform/user/ui_text.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_store.h"

bool presentedWindow(HWND handle, PresentedWindow* out) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr || out == nullptr) {
        return false;
    }
    out->outer = window->windowRect;
    out->client = window->clientRect;
    out->parent = window->parent;
    out->visible = window->visible;
    out->minimized = window->minimized;
    out->maximized = window->maximized;
    out->style = window->style;
    out->menuBar = window->menu;
    // Cursor and icon come from the class record, so windows of one class show the same ones.
    out->cursor = userClasses[window->classIndex].cursor;
    out->icon = userClasses[window->classIndex].icon;
    out->caption = userInterfaceText(window->caption);
    return true;
}

bool presentedTrackingSizes(HWND handle, POINT* minimum, POINT* maximum) {
    const UserWindow* window = findWindow(handle);
    // The limits are tested first so that a window without them is not asked for its sizes.
    if (window == nullptr || !hasTrackingLimits(*window)) {
        return false;
    }
    MINMAXINFO info = windowMinMaxInfo(handle);
    *minimum = info.ptMinTrackSize;
    *maximum = info.ptMaxTrackSize;
    return true;
}

int presentedMenuItemCount(HMENU menu) {
    const UserMenu* record = findMenu(menu);
    return record != nullptr ? record->count : -1;
}

bool presentedMenuItem(HMENU menu, int position, PresentedMenuItem* out) {
    const UserMenu* record = findMenu(menu);
    // Positions count from 0: with three items, 2 is the last one taken and 3 is refused.
    if (record == nullptr || out == nullptr || position < 0 || position >= record->count) {
        return false;
    }
    const UserMenuItem& item = record->items[position];
    out->flags = item.flags;
    out->id = item.id;
    out->popup = item.popup;
    out->text = userInterfaceText(item.text);
    return true;
}
