/*
 * Runs the system menu modally and turns the presenter's reports into window messages.
 * trackSystemMenu blocks in runModalLoop while userMenuItemChosen and userMenuClosed write to the
 * one shared loop record. A choice is held there until the loop has ended; with no loop active it
 * is posted straight away.
 */
#include "platform/user/menu_tracking.h"
#include "platform/user/modal_loop.h"
#include "platform/user/presenter.h"
#include "platform/user/system_menu.h"
#include "platform/user/window_system.h"

namespace {

struct MenuLoop {
    bool active;
    bool closed;
    bool chosen;
    HWND owner;
    UINT command;
    bool systemMenu;
};

MenuLoop loop{};

void postCommand(HWND owner, UINT id, bool systemMenu) {
    PostMessageA(owner, systemMenu ? WM_SYSCOMMAND : WM_COMMAND, id, 0);
}

} // namespace

void trackSystemMenu(HWND handle, int x, int y) {
    const UserPresenter* presenter = userPresenter();
    HMENU menu = GetSystemMenu(handle, FALSE);
    if (presenter == nullptr || menu == nullptr || loop.active) {
        return;
    }
    refreshSystemMenu(*findWindow(handle));
    SendMessageA(handle, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    if (GetSystemMenu(handle, FALSE) != menu) {
        return; // the window went, or replaced its menu, on the way
    }
    // Filled in before openPopup, so that a choice or close reported during that call already
    // counts for this loop.
    loop = MenuLoop{true, false, false, handle, 0, true};
    presenter->openPopup(handle, menu, x, y, true);
    runModalLoop(&loop.closed);
    // Copied out because the reset wipes the choice; the reset also lets the next system menu
    // open.
    MenuLoop ended = loop;
    loop = MenuLoop{};
    if (ended.chosen) {
        postCommand(ended.owner, ended.command, ended.systemMenu);
    }
}

void userMenuPopupOpening(HWND owner, HMENU popup, int index, bool systemMenu) {
    // Sent rather than posted, so the owner has handled it when this returns. Index 2 in a system
    // menu gives an lParam of 0x00010002.
    SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                 MAKELPARAM(index, systemMenu ? TRUE : FALSE));
}

void userMenuBarOpening(HWND owner) {
    SendMessageA(owner, WM_INITMENU, reinterpret_cast<WPARAM>(GetMenu(owner)), 0);
}

void userMenuItemChosen(HWND owner, UINT id, bool systemMenu) {
    if (!loop.active) {
        // A menu the window system ran on its own (the menu bar's): the
        // command goes to the queue at once.
        postCommand(owner, id, systemMenu);
        return;
    }
    loop.chosen = true;
    loop.owner = owner;
    loop.command = id;
    loop.systemMenu = systemMenu;
}

void userMenuClosed() {
    // With no loop running this has no lasting effect, as trackSystemMenu writes a whole new
    // record before it waits.
    loop.closed = true;
}
