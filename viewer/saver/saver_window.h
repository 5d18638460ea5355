// The screensaver's one window: the viewer's animation running from the
// first frame, in a pop-up of its own over the whole screen (/s) or in a
// child of another program's window (/p). Its settings come from the file
// and are reloaded at every paint as in the viewer; it writes nothing back.
#pragma once

#include "platform/win32.h"

// The class of the screensaver's window, under the name screensavers' windows
// go by on Windows.
inline constexpr char saverClassName[] = "WindowsScreenSaverClass";

// The class: redrawn whole on every size change (a screen added or resized
// lays the row out again), the program's cursor, a black background.
void registerSaverWindowClass();

// The screensaver over the whole virtual screen, every monitor: a topmost
// pop-up, ended by a key, a click, a mouse move of more than a few pixels or
// another program becoming active.
HWND createSaverScreenWindow();

// The preview: a child window of `parent` as large as its client area,
// ended with that window.
HWND createSaverPreviewWindow(HWND parent);

LRESULT CALLBACK saverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
