// The bitmaps the user layer owns (window back buffers, the screen) and the
// device contexts it hands out over them. A bitmap that a window or the
// screen gives up is deleted at once; while a handed-out device context still
// draws on it, the raster surface keeps its memory until that context is
// released.
#pragma once

#include "platform/user/window_store.h"

// A 32-bit bitmap of the given size (each at least 1), all pixels 0, or nullptr.
HBITMAP createPlainBitmap(int width, int height);

// Gives the window a back buffer as large as its client area (at least 1x1),
// keeping the pixels the old and new buffers share.
void fitBackBuffer(UserWindow& window);
void releaseBackBuffer(UserWindow& window);

// Releases every context handed out for this window.
void releaseWindowDCs(HWND window);

// Puts on screen what the contexts still handed out have drawn on shown
// windows since their drawing was last presented.
void userFlushDrawing();
