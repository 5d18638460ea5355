// The program's menu resources, as a resource compiler would link them into
// the program: LoadMenuA builds menus from them. A resource is a list of
// items in the order of a menu template: a pop-up item (MF_POPUP) is followed
// by its own items, and MF_END marks the last item of each level.
#pragma once

#include "platform/win32.h"

struct MenuTemplateItem {
    UINT flags; // MF_POPUP, MF_END, MF_SEPARATOR, MF_CHECKED, MF_GRAYED
    UINT id;
    const char* text; // UTF-8 text of the resource
};

struct MenuResource {
    const char* name;
    const MenuTemplateItem* items;
    int count;
};

// Makes `table` (which must outlive its use) the menu resources of the
// process module.
void setMenuResources(const MenuResource* table, int count);
