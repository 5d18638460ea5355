// The cap painter: the cap of the current slot that faces the viewer, filled
// with its holes cut out and outlined in black.
#pragma once

#include "platform/win32.h"

void paintCap(HWND window, HDC windowDC, HDC memoryDC, HBITMAP frameBitmap);
