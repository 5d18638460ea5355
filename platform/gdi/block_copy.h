// The pixel copy of BitBlt with SRCCOPY: the block is clipped to both
// bitmaps at once, so only pixels whose source lies inside the source bitmap
// and whose destination lies inside the destination bitmap are copied; all
// other destination pixels keep their colour.
#pragma once

#include "platform/gdi/raster_target.h"

#include <cstdint>

void gdiCopyBlock(const RasterTarget& dest, int64_t x, int64_t y, int64_t width, int64_t height,
                  const RasterTarget& source, int64_t sourceX, int64_t sourceY);
