// The pixel copy of BitBlt with SRCCOPY: the block is clipped to both
// bitmaps at once, so only pixels whose source lies inside the source bitmap
// and whose destination lies inside the destination bitmap are copied; all
// other destination pixels keep their colour.
#pragma once

#include "platform/gdi/coverage_mask.h"
#include "platform/gdi/raster_target.h"

#include <cstdint>

// The copied block after clipping: `rows` rows of `columns` pixels from
// source pixel index `from` to destination pixel index `to` (pixels of the
// rows laid end to end), each bitmap's rows apart by its width. False when
// nothing is left to copy.
struct GdiClippedBlock {
    int64_t to, from, columns, rows;
};
bool gdiClipBlock(const RasterTarget& dest, int64_t x, int64_t y, int64_t width, int64_t height,
                  const RasterTarget& source, int64_t sourceX, int64_t sourceY,
                  GdiClippedBlock& block);

void gdiCopyBlock(const RasterTarget& dest, int64_t x, int64_t y, int64_t width, int64_t height,
                  const RasterTarget& source, int64_t sourceX, int64_t sourceY);

// The same copy into `dest` (its size and origin) writing only the pixels
// that the output's mask has not covered yet, where the output puts them,
// and covering them; `source` is another bitmap.
void gdiCopyBlockUncovered(const RasterTarget& dest, const MaskedOutput& out, int64_t x, int64_t y,
                           int64_t width, int64_t height, const RasterTarget& source,
                           int64_t sourceX, int64_t sourceY);
