// The menu calls on menu records: creating, filling, marking, reading and
// destroying menus.
#include "platform/user/menu_store.h"

namespace {

// The state bits an item may be appended with and GetMenuState reports; how-to-find bits such as
// MF_BYPOSITION are masked off and never stored.
constexpr UINT stateFlags = MF_CHECKED | MF_GRAYED | MF_DISABLED;

// The item named by position or by command, as the flags say.
UserMenuItem* findItem(HMENU menu, UINT item, UINT flags) {
    HMENU holder = menu;
    int position = static_cast<int>(item);
    // MF_BYCOMMAND is 0 and cannot be tested for, so a missing MF_BYPOSITION means `item` is a
    // command id. The search may then move `holder` to a nested pop-up, and `position` counts
    // within that pop-up, not within `menu`.
    if (!(flags & MF_BYPOSITION) && !findMenuCommand(menu, item, &holder, &position)) {
        return nullptr;
    }
    UserMenu* record = findMenu(holder);
    // A position above INT_MAX turns negative in the cast, so the lower bound is needed as well.
    if (record == nullptr || position < 0 || position >= record->count) {
        return nullptr;
    }
    return &record->items[position];
}

void destroyMenu(HMENU menu, int depth) {
    UserMenu* record = findMenu(menu);
    if (record == nullptr) {
        return;
    }
    // Marked free before the pop-ups are visited: if a menu was appended to its own pop-up, the
    // recursion comes back to this handle, finds no live record and stops.
    record->used = false;
    // As in Windows: a menu's pop-ups go with it.
    for (int i = 0; i < record->count && depth < 8; ++i) {
        if (record->items[i].flags & MF_POPUP) {
            destroyMenu(record->items[i].popup, depth + 1);
        }
        record->items[i] = UserMenuItem{};
    }
    record->count = 0;
}

} // namespace

HMENU CreateMenu() {
    return newMenu(false);
}

HMENU CreatePopupMenu() {
    return newMenu(true);
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR newItem) {
    UserMenu* record = findMenu(menu);
    if (record == nullptr || record->count == maxMenuItems) {
        return FALSE;
    }
    UserMenuItem item{};
    item.flags = flags & (MF_SEPARATOR | MF_POPUP | stateFlags);
    // MF_SEPARATOR wins over MF_POPUP, and drops the state bits, id and text that came with it.
    if (flags & MF_SEPARATOR) {
        item.flags = MF_SEPARATOR;
    } else if (flags & MF_POPUP) {
        item.popup = reinterpret_cast<HMENU>(idNewItem);
        // The pop-up has to be live already, so menus are built from the inside out: fill the
        // pop-up or at least create it, then append it.
        UserMenu* popup = findMenu(item.popup);
        if (popup == nullptr || popup == record) {
            return FALSE;
        }
        item.text = newItem != nullptr ? newItem : "";
    } else {
        item.id = static_cast<UINT>(idNewItem);
        item.text = newItem != nullptr ? newItem : "";
    }
    record->items[record->count++] = item;
    return TRUE;
}

BOOL DestroyMenu(HMENU menu) {
    if (findMenu(menu) == nullptr) {
        return FALSE;
    }
    destroyMenu(menu, 0);
    return TRUE;
}

// `check` does two jobs: MF_BYPOSITION says how to find the item, MF_CHECKED is the new mark.
// Passing MF_UNCHECKED (0) for a checked item clears the mark and returns 8, the old MF_CHECKED
// bit.
DWORD CheckMenuItem(HMENU menu, UINT idCheckItem, UINT check) {
    UserMenuItem* item = findItem(menu, idCheckItem, check);
    if (item == nullptr) {
        return static_cast<DWORD>(-1);
    }
    DWORD previous = item->flags & MF_CHECKED;
    item->flags = (item->flags & ~static_cast<UINT>(MF_CHECKED)) | (check & MF_CHECKED);
    return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT idEnableItem, UINT enable) {
    UserMenuItem* item = findItem(menu, idEnableItem, enable);
    if (item == nullptr) {
        // The previous state can be 0 to 3, so a non-zero result alone is no failure; -1 stands
        // for a missing item.
        return -1;
    }
    BOOL previous = static_cast<BOOL>(item->flags & (MF_GRAYED | MF_DISABLED));
    // Both bits are replaced together: MF_ENABLED (0) clears them, and MF_GRAYED on a disabled
    // item leaves it grayed only.
    item->flags = (item->flags & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED)) |
                  (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

HMENU GetSubMenu(HMENU menu, int position) {
    const UserMenu* record = findMenu(menu);
    if (record == nullptr || position < 0 || position >= record->count ||
        !(record->items[position].flags & MF_POPUP)) {
        return nullptr;
    }
    return record->items[position].popup;
}

int GetMenuItemCount(HMENU menu) {
    const UserMenu* record = findMenu(menu);
    return record != nullptr ? record->count : -1;
}

// A pop-up has no command id and gives -1, like a bad position, while a separator gives its stored
// 0.
UINT GetMenuItemID(HMENU menu, int position) {
    const UserMenu* record = findMenu(menu);
    if (record == nullptr || position < 0 || position >= record->count ||
        (record->items[position].flags & MF_POPUP)) {
        return static_cast<UINT>(-1);
    }
    return record->items[position].id;
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
    const UserMenuItem* item = findItem(menu, id, flags);
    if (item == nullptr) {
        return static_cast<UINT>(-1);
    }
    UINT state = item->flags & (stateFlags | MF_SEPARATOR | MF_POPUP);
    // As in Windows: a pop-up's item count stands in the high byte.
    if (const UserMenu* popup = findMenu(item->popup)) {
        // A grayed pop-up with 5 items gives 0x0511: 5 in the high byte, MF_POPUP (0x10) and
        // MF_GRAYED (0x01) below. With at most maxMenuItems (48) items the count fits the byte.
        state |= static_cast<UINT>(popup->count) << 8;
    }
    return state;
}
