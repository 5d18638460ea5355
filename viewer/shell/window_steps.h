// The main window's own work at creation, at every paint and at destruction,
// as mainWindowProc performs it for WM_CREATE, WM_PAINT and WM_DESTROY.
#pragma once

#include "platform/win32.h"

// Key names, all settings, the active slots' shapes, the desktop snapshot
// through windowDC while the window is still hidden, the move to the saved
// rectangle, the layout; then startupLoadDone.
void createMainWindowSteps(HWND window);

// The same for a screensaver's window (a pop-up or a child, no frame), which
// keeps the place and size it was made with: the snapshot is the screen as
// it is, from the screen's origin.
void createSaverWindowSteps(HWND window);

// The background of the whole client area (black or the snapshot behind the
// window), then settings, shapes and layout again: every paint restarts the
// animation.
void paintMainWindowSteps(HWND window);

// Gives back the window-long surfaces: windowDC, then snapshotDC, then the
// snapshot bitmap.
void releaseMainWindowSurfaces(HWND window);

// A window procedure that runs the three steps above for WM_CREATE, WM_PAINT
// and WM_DESTROY, erases nothing on WM_ERASEBKGND (the paint draws the whole
// background), runs the frame tick on WM_TIMER and leaves every other
// message to DefWindowProcA: the animation's window without menus. A window
// that handles more messages, or these otherwise, passes the rest on to it.
LRESULT CALLBACK mainWindowStepsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
