// glyphix-render's off-screen window: no frame and no menu, so its outer
// rectangle is its client rectangle. Its procedure runs the main window's own
// creation, paint and timer steps; with a size given, every move keeps that
// size instead of the one the settings ask for.
#pragma once

#include "platform/win32.h"

// Creates the window hidden at (0, 0); WM_CREATE performs the viewer's
// window-creation steps. width and height 0 keep the sizes asked for.
HWND createRenderWindow(int width, int height);
