// The user layer's menu records: a menu bar or pop-up is a record of items,
// each a text command, a separator or a pop-up of its own. Handles carry the
// record's place and a generation, so a destroyed menu's handle is refused
// rather than taken for another menu.
#pragma once

#include "platform/win32.h"

#include <string>

constexpr int maxMenus = 64;
constexpr int maxMenuItems = 48;

struct UserMenuItem {
    UINT flags; // MF_SEPARATOR, MF_POPUP, MF_CHECKED, MF_GRAYED, MF_DISABLED
    UINT id;    // the command id; 0 for separators and pop-ups
    HMENU popup;
    std::string text; // as the program gave it: UTF-8 or code page 932 bytes
};

struct UserMenu {
    bool used;
    unsigned generation;
    bool isPopup;
    int count;
    UserMenuItem items[maxMenuItems];
};

// The record behind a live handle, or nullptr.
UserMenu* findMenu(HMENU menu);
// A fresh empty record, or nullptr when the table is full.
HMENU newMenu(bool popup);

// Where the item with command id `id` lies in `menu` or its pop-ups, depth
// first, as Windows searches by command: false when no item has it.
bool findMenuCommand(HMENU menu, UINT id, HMENU* holder, int* position);
