// What a presenter reads of the layer's records to show them: a window's
// place, state, caption, menu bar, cursor and icon, and a menu's items, texts
// already in the user interface's UTF-8 (ui_text.h).
#pragma once

#include "platform/win32.h"

#include <string>

struct PresentedWindow {
    RECT outer;  // screen coordinates (a child's: its parent's client's)
    RECT client; // screen coordinates (a child's: its parent's client's)
    HWND parent; // a child window's parent, else nullptr
    bool visible;
    bool minimized;
    bool maximized;
    DWORD style;
    HMENU menuBar;
    HCURSOR cursor;
    HICON icon;          // the class's
    std::string caption; // UTF-8
};

struct PresentedMenuItem {
    UINT flags; // MF_SEPARATOR, MF_POPUP, MF_CHECKED, MF_GRAYED, MF_DISABLED
    UINT id;
    HMENU popup;
    std::string text; // UTF-8, with its '&' mnemonic and a tab before a key
};

// False for a stale handle.
bool presentedWindow(HWND window, PresentedWindow* out);
// The outer sizes the window is kept within (window_geometry.h), which the
// window system is to keep the user's own sizing within too; false for a
// window without such limits. Asks the window (WM_GETMINMAXINFO): only from
// inside the presenter's hooks.
bool presentedTrackingSizes(HWND window, POINT* minimum, POINT* maximum);
// -1 for a stale handle.
int presentedMenuItemCount(HMENU menu);
bool presentedMenuItem(HMENU menu, int position, PresentedMenuItem* out);
