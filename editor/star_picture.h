// The editor's own picture, as its icon shows it: the star "☆16" of the
// built-in set in outer figure 1's red.
#pragma once

#include "platform/win32.h"

// Draws the star filling `box` (a square).
void drawStar(HDC dc, const RECT& box);
