// One-pixel lines as GDI draws them: one pixel for each step along the major
// axis, from the start point up to but not including the end point. The
// pixel's place across the line is the exact crossing rounded to nearest,
// a tie going to the smaller coordinate whatever the direction of the line.
#pragma once

#include "platform/gdi/coverage_mask.h"
#include "platform/gdi/raster_target.h"

#include <cstdint>

void gdiRasterLine(const RasterTarget& target, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
                   uint32_t pixel);

// The same line over `target` (its size and origin) in rows [rowFirst,
// rowEnd) alone, writing only the pixels that the output's mask has not
// covered yet, where the output puts them, and covering them.
void gdiRasterLineUncovered(const RasterTarget& target, const MaskedOutput& out, int64_t rowFirst,
                            int64_t rowEnd, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
                            uint32_t pixel);
