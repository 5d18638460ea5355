// GetSystemMenu and the state of its standard entries.
#include "platform/user/system_menu.h"

namespace {

struct StandardEntry {
    UINT command; // 0 for the separator
    const char* text;
};

// The texts of a Japanese system, close with its key after a tab.
const StandardEntry standardEntries[] = {
    {SC_RESTORE, "元のサイズに戻す(&R)"}, {SC_MOVE, "移動(&M)"},       {SC_SIZE, "サイズ変更(&S)"},
    {SC_MINIMIZE, "最小化(&N)"},          {SC_MAXIMIZE, "最大化(&X)"}, {0, nullptr},
    {SC_CLOSE, "閉じる(&C)\tAlt+F4"},
};

// The order of the table is the order of the entries in the menu.
HMENU makeSystemMenu() {
    HMENU menu = CreatePopupMenu();
    for (const StandardEntry& entry : standardEntries) {
        if (entry.command == 0) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenuA(menu, MF_STRING, entry.command, entry.text);
        }
    }
    return menu;
}

// Minimising a maximised window leaves both flags set. Then restore is allowed, while move, size,
// minimise and maximise are all refused.
bool allowed(const UserWindow& window, UINT command) {
    bool normal = !window.minimized && !window.maximized;
    switch (command) {
    case SC_RESTORE:
        return !normal;
    case SC_MOVE:
        return !window.maximized;
    case SC_SIZE:
        return normal && (window.style & WS_THICKFRAME);
    case SC_MINIMIZE:
        return !window.minimized && (window.style & WS_MINIMIZEBOX);
    case SC_MAXIMIZE:
        return !window.maximized && (window.style & WS_MAXIMIZEBOX);
    // SC_CLOSE lands here and stays enabled in every state.
    default:
        return true;
    }
}

} // namespace

void refreshSystemMenu(const UserWindow& window) {
    for (const StandardEntry& entry : standardEntries) {
        if (entry.command != 0) {
            EnableMenuItem(window.systemMenu, entry.command,
                           MF_BYCOMMAND |
                               (allowed(window, entry.command) ? MF_ENABLED : MF_GRAYED));
        }
    }
}

// The handle is cleared so that the next GetSystemMenu builds a new menu instead of returning the
// destroyed one.
void dropSystemMenu(UserWindow& window) {
    DestroyMenu(window.systemMenu);
    window.systemMenu = nullptr;
}

HMENU GetSystemMenu(HWND handle, BOOL revert) {
    UserWindow* window = findWindow(handle);
    if (window == nullptr || !(window->style & WS_SYSMENU)) {
        return nullptr;
    }
    // Handles the program got earlier are dead after this. The standard menu is built again only
    // by the next call without revert.
    if (revert) {
        // As in Windows: back to the standard menu, the window's copy gone.
        dropSystemMenu(*window);
        return nullptr;
    }
    // The menu is made on first request and kept, so later calls return the same handle and
    // entries the program added survive. A new menu is refreshed at once, because its entries
    // start without regard to the window's state.
    if (window->systemMenu == nullptr) {
        window->systemMenu = makeSystemMenu();
        refreshSystemMenu(*window);
    }
    return window->systemMenu;
}
