// A bitmap filled whole by one block copy out of a window context (the
// screen as a hidden window's context reads it: the viewer's desktop
// snapshot, taken at its window's client origin) stays tied to the pixels
// it was copied from until anything else draws on it. A later copy out of it
// that reaches beyond its edges takes, there, the pixels around the place it
// came from, where those exist; elsewhere the destination keeps its colour,
// as for any copy from outside a bitmap. So the snapshot still gives the
// desktop's own pixels left of and above the client origin it was taken at,
// which a window partly beyond the screen's left or top edge shows.
#pragma once

#include "platform/gdi/object_table.h"
#include "platform/gdi/raster_target.h"

// Whether a copy of a width x height block of the source context at
// (sourceX, sourceY) reaches beyond the edges of a bitmap tied so.
bool gdiCopiesBeyondFilled(int64_t width, int64_t height, const GdiDeviceContext& source,
                           int64_t sourceX, int64_t sourceY);

// Before a copy of the block (x, y, width, height) of the source context at
// (sourceX, sourceY) to `dest`: the part of it beyond the source bitmap
// copied from what that bitmap is tied to.
void gdiCopyBeyondFilled(const RasterTarget& dest, int64_t x, int64_t y, int64_t width,
                         int64_t height, const GdiDeviceContext& source, int64_t sourceX,
                         int64_t sourceY);

// After that copy: `dest`'s bitmap is tied to the source's when the copy
// filled it whole out of a window context.
void gdiNoteFilled(const GdiDeviceContext& dest, int64_t x, int64_t y, int64_t width,
                   int64_t height, const GdiDeviceContext& source, int64_t sourceX,
                   int64_t sourceY);

// Anything drawn on the bitmap ends its tie.
inline void gdiEndFilled(GdiObject& bitmap) {
    bitmap.filledFrom = -1;
}
