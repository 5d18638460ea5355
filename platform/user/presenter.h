// The presenter: what shows the user layer's windows on a real window system.
// The layer runs without one (tests, glyphix-render): every hook is then
// skipped and the windows live only as records. platform/qt installs one.
//
// The layer calls the hooks only from its own one thread, and the presenter
// reports what the window system did through platform/user/window_system.h,
// only from inside `wait` (or from inside a hook), never on its own: so every
// message still reaches its window procedure one at a time, as in Windows.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/win32.h"

struct UserPresenter {
    // Handles the window system's events until something has happened or
    // `timeoutMs` milliseconds have passed (-1: no limit; 0: only what is
    // already waiting). Input becomes posted messages, geometry changes are
    // reported through window_system.h.
    void (*wait)(int timeoutMs);

    // A top-level window record was created (hidden) or is about to go.
    void (*windowCreated)(HWND window);
    void (*windowDestroyed)(HWND window);
    // Visibility or the minimised/maximised state of the record changed.
    void (*windowShown)(HWND window, int showCommand);
    // The program moved or sized the window: its outer rectangle is new.
    void (*windowPlaced)(HWND window);
    // The window's menu bar was attached, detached or redrawn.
    void (*menuBarChanged)(HWND window);
    // The client-area rectangle (client coordinates) of the window's back
    // buffer has new pixels to show.
    void (*present)(HWND window, const RECT& area);
    // Memory for a back buffer of width x height pixels that the window
    // system shows without a copy (memory it shares with the program);
    // false, or no hook: the layer takes memory of its own.
    bool (*backBufferMemory)(int width, int height, GdiPixelMemory* memory);

    // Opens `menu` as a pop-up at screen point (x, y) for `owner`; returns at
    // once. The presenter reports the chosen item and the menu's closing
    // through window_system.h while the layer's menu loop waits.
    void (*openPopup)(HWND owner, HMENU menu, int x, int y, bool systemMenu);
    // Selects the window's menu bar for the keyboard, as F10 does: its first
    // entry highlighted, no popup open.
    void (*activateMenuBar)(HWND window);
    // The window system's own interactive move or size of the window.
    void (*beginMoveSize)(HWND window, bool move);

    // Copies the screen's current contents into the layer's screen bitmap
    // (userSetScreen); false when the window system gives none.
    bool (*readScreen)();

    // A child window of a top-level window that this presenter shows (no
    // dialog: a dialog's controls are the dialog presenter's) was made, its
    // WM_CREATE done; something of it changed (place, shown, enabled, text,
    // check, entries, font, colours); or it is about to go. Children of
    // children are not shown. A child that draws itself shows its back
    // buffer, which `present` names as it names a top-level window's.
    void (*childCreated)(HWND child);
    void (*childChanged)(HWND child);
    void (*childDestroyed)(HWND child);

    // SetCursor: `cursor` (nullptr: none) shows over `window`, the window
    // the mouse is over or the one that has the capture.
    void (*showCursor)(HWND window, HCURSOR cursor);
};

// Installs `presenter` (copied), or none for nullptr.
void userSetPresenter(const UserPresenter* presenter);
// The installed presenter, or nullptr.
const UserPresenter* userPresenter();
// How often the presenter has been looked up or installed: each of those may
// change what the screen shows (a window shown, moved or drawn, a menu
// opened, the window system run in a wait), so two equal counts mean that
// nothing of the program reached the screen in between.
uint64_t userPresenterUses();
