// What the presenter tells the user layer about the window system: moves and
// sizes made by the user or the window manager, state changes, uncovered
// parts, input, and the life of pop-up menus. The presenter calls these only
// from inside its hooks (presenter.h), so every message they cause reaches
// its window procedure in turn. The user's input (a close request, keys, the
// context menu) never reaches a disabled window.
#pragma once

#include "platform/user/input_state.h"
#include "platform/user/window_metrics.h"
#include "platform/win32.h"

// The window system placed the window: its outer frame and its client area,
// both in screen coordinates. The record follows; WM_SIZE and WM_MOVE tell
// the procedure what changed, and a class that asks for it is redrawn.
void userSystemPlacedWindow(HWND window, const RECT& outer, const RECT& client);
// The window was minimised, maximised or brought back to normal.
void userSystemChangedState(HWND window, bool minimized, bool maximized);
// A part of the client area (client coordinates) was uncovered.
void userSystemExposed(HWND window, const RECT& area);
// The user asked the window system to close the window (its close button,
// or the window manager's Alt+F4).
void userSystemRequestsClose(HWND window);
// A key the window system gave the top-level window `window`: WM_KEYDOWN,
// WM_KEYUP, WM_SYSKEYDOWN, ... with the virtual key and what was held with
// it. It goes to the window with the focus when that lies in `window`, as in
// Windows, and to `window` itself otherwise.
void userSystemKey(HWND window, UINT message, WPARAM key, const InputState& state);
// The mouse at (x, y) of the client area of `window` (a top-level window or
// a child of one that draws itself): WM_MOUSEMOVE, WM_LBUTTONDOWN or
// WM_LBUTTONUP. While a window has the capture (SetCapture) it goes there,
// its point taken into that window's client area.
void userSystemMouse(HWND window, UINT message, int x, int y, const InputState& state);
// The wheel turned over `window` by `delta` (WHEEL_DELTA a notch, away from
// the user positive) with the mouse at screen point (x, y): WM_MOUSEWHEEL,
// to the window under the mouse, or to the capture.
void userSystemWheel(HWND window, int delta, int x, int y, const InputState& state);
// The mouse left the window (TrackMouseEvent).
void userSystemMouseLeft(HWND window);
// The user asked for the context menu: right button at screen point (x, y),
// or the keyboard (Menu key, Shift+F10), which gives no point.
void userSystemContextMenu(HWND window, int x, int y, bool fromKeyboard);

// A pop-up of a menu is about to open: WM_INITMENUPOPUP with the pop-up and
// its index in the menu above it, so the program can set its marks first.
void userMenuPopupOpening(HWND owner, HMENU popup, int index, bool systemMenu);
// The user activated the window's menu bar: WM_INITMENU.
void userMenuBarOpening(HWND owner);
// The user chose an item of an open menu.
void userMenuItemChosen(HWND owner, UINT id, bool systemMenu);
// The pop-up opened by the presenter's openPopup hook has closed.
void userMenuClosed();
