// The editor's windows are laid out in twips (1/1440 inch), as their design
// gives them: 15 twips a pixel at 96 dots per inch, and proportionally more
// pixels on a screen of more dots per inch.
#pragma once

#include "platform/win32.h"

int twipsToPixels(int twips);
// A rectangle given in twips (left, top, width, height) in pixels, the
// right and bottom edges rounded like the left and top ones, so adjacent
// elements stay adjacent.
RECT twipsRect(int left, int top, int width, int height);

// The outer size of a window of `style` whose design gives its outer size
// in twips: the client area the design's window has inside the caption and
// the thin frame of its time (19 and 3 pixels at 96 dots per inch), never
// smaller than `contents` (twips), and the system's frame around it.
SIZE windowSizeForTwips(DWORD style, int outerWidth, int outerHeight, SIZE contents = {0, 0});

// The top left that centres a window of `size` over `owner`, or over the
// screen for none, kept on the screen.
POINT centredOver(HWND owner, SIZE size);
