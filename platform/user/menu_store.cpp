#include "platform/user/menu_store.h"

#include <cstdint>

namespace {

UserMenu menus[maxMenus];

// A handle is (generation << 8) | (index + 1), never null.
constexpr uintptr_t indexBits = 8;
constexpr uintptr_t indexMask = (uintptr_t{1} << indexBits) - 1;

HMENU handleOf(const UserMenu& record) {
    auto index = static_cast<uintptr_t>(&record - menus);
    return reinterpret_cast<HMENU>((uintptr_t{record.generation} << indexBits) | (index + 1));
}

// Depth limit of the search: pop-ups cannot hold themselves, but a program
// can append a menu to its own pop-up.
constexpr int maxMenuDepth = 8;

bool searchCommand(HMENU menu, UINT id, HMENU* holder, int* position, int depth) {
    const UserMenu* record = findMenu(menu);
    if (record == nullptr || depth > maxMenuDepth) {
        return false;
    }
    for (int i = 0; i < record->count; ++i) {
        const UserMenuItem& item = record->items[i];
        if (item.flags & MF_POPUP) {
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
    auto value = reinterpret_cast<uintptr_t>(menu);
    uintptr_t slot = value & indexMask;
    if (slot == 0 || slot > static_cast<uintptr_t>(maxMenus)) {
        return nullptr;
    }
    UserMenu& record = menus[slot - 1];
    if (!record.used || (value >> indexBits) != record.generation) {
        return nullptr;
    }
    return &record;
}

HMENU newMenu(bool popup) {
    for (UserMenu& record : menus) {
        if (record.used) {
            continue;
        }
        unsigned generation = record.generation % 0xFFFFu + 1;
        record.used = true;
        record.generation = generation;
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
