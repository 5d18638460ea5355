// The main window: its class, its procedure and the system menu's own
// entries.
#pragma once

#include "platform/win32.h"

// The window class "GLYPHIX": redrawn whole on every size change, the
// standard application icon, the program's own cursor, a black background,
// no class menu.
void registerMainWindowClass();

// A class of the same kind under another name and procedure, for the other
// windows that show the animation (the screensaver's).
void registerViewerWindowClass(const char* className, WNDPROC procedure);

// Creates the main window (hidden, 640 by 480 at (0, 0)); its WM_CREATE
// moves it to the saved rectangle.
HWND createMainWindow();

// Appends the program's entries to the window's system menu, which becomes
// mainMenu: show and hide the menu bar, start and stop, settings.
void extendSystemMenu(HWND window);

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
