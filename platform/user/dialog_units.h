// Dialog units: a template's places and sizes are counted in quarters of the
// dialog font's average character width and eighths of its height. The
// dialog font "system" at 8 points is 8 by 16 pixels at 96 dots per inch, so
// a unit is 2 pixels both ways there; at other densities the font, and every
// dialog with it, scales with the screen.
#pragma once

#include "platform/win32.h"

// The screen's dots per inch in device pixels (96 until the presenter tells).
void userSetScreenDpi(int dpi);

// A rectangle in dialog units as device pixels (MapDialogRect).
RECT dialogUnitsToPixels(const RECT& units);
// The size of the system's icons in device pixels.
int iconPixels();
// A scroll bar's arrow button and the thumb of a bar without a page size
// (SM_CXHSCROLL, SM_CXHTHUMB and their vertical twins): 17 pixels at 96
// dots per inch, as in Windows.
int scrollBarPixels();
