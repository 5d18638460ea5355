// LoadMenuA over the registered menu resources.
#include "platform/user/menu_resources.h"
#include "platform/user/menu_store.h"
#include "platform/user/resource_names.h"

namespace {

const MenuResource* menuTable = nullptr;
int menuTableSize = 0;

// Appends the items of one level, from `next` up to the one marked MF_END,
// to `menu`; false for a template that ends too early.
bool buildLevel(const MenuResource& resource, int& next, HMENU menu, int depth) {
    if (depth > 8) {
        return false;
    }
    while (next < resource.count) {
        const MenuTemplateItem& item = resource.items[next++];
        UINT flags = item.flags & ~static_cast<UINT>(MF_END);
        if (item.flags & MF_POPUP) {
            HMENU popup = CreatePopupMenu();
            if (popup == nullptr || !buildLevel(resource, next, popup, depth + 1) ||
                !AppendMenuA(menu, flags, reinterpret_cast<UINT_PTR>(popup), item.text)) {
                DestroyMenu(popup);
                return false;
            }
        } else if (!AppendMenuA(menu, flags, item.id, item.text)) {
            return false;
        }
        if (item.flags & MF_END) {
            return true;
        }
    }
    return false;
}

} // namespace

void setMenuResources(const MenuResource* table, int count) {
    menuTable = table;
    menuTableSize = (table != nullptr && count > 0) ? count : 0;
}

// The process has one module, so every instance handle names the same
// resources.
HMENU LoadMenuA(HINSTANCE /*instance*/, LPCSTR menuName) {
    const MenuResource* resource = findNamedResource(menuTable, menuTableSize, menuName);
    if (resource == nullptr) {
        return nullptr;
    }
    HMENU bar = CreateMenu();
    int next = 0;
    if (bar == nullptr || !buildLevel(*resource, next, bar, 0)) {
        DestroyMenu(bar);
        return nullptr;
    }
    return bar;
}
