// Placing a window record: clamps the rectangle to the layer's limits,
// derives the client area from the style and fits the back buffer.
#pragma once

#include "platform/user/window_store.h"

// How far the client area lies inside the outer rectangle: the frame, and
// the menu bar when the window has one.
NonClientInsets windowInsets(const UserWindow& window);

void placeWindow(UserWindow& window, int x, int y, int width, int height);

// As in Windows: a top-level window with a sizing frame, or any overlapped
// one, is kept within its tracking sizes (WM_GETMINMAXINFO, which the
// program may answer; by default SM_CXMINTRACK to SM_CXMAXTRACK and the
// like), whoever sizes it: CreateWindowExA, MoveWindow or the user. Pop-ups
// without a sizing frame (dialogs, message boxes) and children are not.
bool hasTrackingLimits(const UserWindow& window);
// The window's answer to WM_GETMINMAXINFO, offered the defaults: the
// maximised size and place (the screen with the frame beyond its edges) and
// the tracking sizes.
MINMAXINFO windowMinMaxInfo(HWND handle);
// Brings the size within the window's tracking sizes, when it has them.
void keepWithinTrackingSizes(HWND handle, int& width, int& height);
int clientWidth(const UserWindow& window);
int clientHeight(const UserWindow& window);

// After the client area went from oldWidth x oldHeight to its present size:
// invalidates what the class asks to be redrawn.
void invalidateAfterResize(HWND handle, int oldWidth, int oldHeight);

// Tells the window's procedure where it now lies: WM_SIZE with the client
// size, then (if the window still exists) WM_MOVE with the client origin;
// either one only when asked for.
void reportPlacement(HWND handle, bool size, bool move);
