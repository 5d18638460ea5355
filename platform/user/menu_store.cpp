/*
 * Menus live in a fixed array of reusable slots. newMenu takes the first free one and advances its
 * generation, so handles from the slot's earlier use no longer match. Command searches resolve
 * each nested pop-up through findMenu, so an item whose pop-up was destroyed is passed over.
 */
#include "platform/user/menu_store.h"
#include "platform/user/record_handles.h"

namespace {

UserMenu menus[maxMenus];

HMENU handleOf(const UserMenu& record) {
    return recordHandle<HMENU>(menus, record);
}

// Depth limit of the search: pop-ups cannot hold themselves, but a program
// can append a menu to its own pop-up.
constexpr int maxMenuDepth = 8;

bool searchCommand(HMENU menu, UINT id, HMENU* holder, int* position, int depth) {
    const UserMenu* record = findMenu(menu);
    // The starting menu is depth 0, so nine levels are searched before a cycle of menus is cut
    // off.
    if (record == nullptr || depth > maxMenuDepth) {
        return false;
    }
    for (int i = 0; i < record->count; ++i) {
        const UserMenuItem& item = record->items[i];
        if (item.flags & MF_POPUP) {
            // The call that finds the item fills in `holder` and `position`; outer calls just pass
            // success up, and a failed search leaves both untouched.
            if (searchCommand(item.popup, id, holder, position, depth + 1)) {
                return true;
            }
        } else if (!(item.flags & MF_SEPARATOR) && item.id == id) {
            *holder = menu;
            *position = i;
            return true;
        }
    }
    return false;
}

} // namespace

UserMenu* findMenu(HMENU menu) {
    return findRecord(menus, menu);
}

HMENU newMenu(bool popup) {
    for (UserMenu& record : menus) {
        if (record.used) {
            continue;
        }
        record.used = true;
        record.generation = nextGeneration(record.generation);
        record.isPopup = popup;
        record.count = 0;
        for (UserMenuItem& item : record.items) {
            item = UserMenuItem{};
        }
        return handleOf(record);
    }
    return nullptr;
}

bool findMenuCommand(HMENU menu, UINT id, HMENU* holder, int* position) {
    return searchCommand(menu, id, holder, position, 0);
}
