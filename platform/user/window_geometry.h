// Placing a window record: clamps the rectangle to the layer's limits,
// derives the client area from the style and fits the back buffer.
#pragma once

#include "platform/user/window_store.h"

// How far the client area lies inside the outer rectangle: the frame, and
// the menu bar when the window has one.
NonClientInsets windowInsets(const UserWindow& window);

void placeWindow(UserWindow& window, int x, int y, int width, int height);
int clientWidth(const UserWindow& window);
int clientHeight(const UserWindow& window);

// After the client area went from oldWidth x oldHeight to its present size:
// invalidates what the class asks to be redrawn.
void invalidateAfterResize(HWND handle, int oldWidth, int oldHeight);

// Tells the window's procedure where it now lies: WM_SIZE with the client
// size, then (if the window still exists) WM_MOVE with the client origin;
// either one only when asked for.
void reportPlacement(HWND handle, bool size, bool move);
