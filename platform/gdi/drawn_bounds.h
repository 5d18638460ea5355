// The drawing calls' side of a window context's drawn bounds (surface.h).
#pragma once

#include "platform/gdi/object_table.h"

// Adds the box [left, right) x [top, bottom) of the context's own
// coordinates to what a window context has drawn; other contexts ignore it.
// Either call also ends the tie of a filled bitmap (filled_from.h): every
// drawing call makes one of them.
void gdiNoteDrawn(GdiDeviceContext& dc, int64_t left, int64_t top, int64_t right, int64_t bottom);
// The same for the box around `count` points, their right and bottom pixels
// included.
void gdiNoteDrawnPoints(GdiDeviceContext& dc, const POINT* points, int64_t count);
