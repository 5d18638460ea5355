#include "platform/gdi/block_copy.h"

#include <algorithm>
#include <cstring>

namespace {

// The offsets i in [0, extent) with 0 <= dest + i < destLimit and
// 0 <= source + i < sourceLimit, as [first, end).
void clipAxis(int64_t dest, int64_t destLimit, int64_t source, int64_t sourceLimit, int64_t extent,
              int64_t& first, int64_t& end) {
    first = std::max<int64_t>({0, -dest, -source});
    end = std::min<int64_t>({extent, destLimit - dest, sourceLimit - source});
}

} // namespace

void gdiCopyBlock(const RasterTarget& d, int64_t x, int64_t y, int64_t width, int64_t height,
                  const RasterTarget& s, int64_t sourceX, int64_t sourceY) {
    x += d.originX;
    y += d.originY;
    sourceX += s.originX;
    sourceY += s.originY;
    int64_t i0, i1, j0, j1;
    clipAxis(x, d.width, sourceX, s.width, width, i0, i1);
    clipAxis(y, d.height, sourceY, s.height, height, j0, j1);
    if (i0 >= i1 || j0 >= j1)
        return;
    size_t rowBytes = size_t(i1 - i0) * sizeof(uint32_t);
    uint32_t* to = d.pixels + (y + j0) * d.width + (x + i0);
    const uint32_t* from = s.pixels + (sourceY + j0) * s.width + (sourceX + i0);
    int64_t rows = j1 - j0;
    if (d.width == s.width && rowBytes == size_t(d.width) * sizeof(uint32_t)) {
        // Whole rows of equally wide bitmaps: one block.
        std::memmove(to, from, rowBytes * size_t(rows));
        return;
    }
    // Within one bitmap a copy downwards must start at the bottom row, so no
    // source row is overwritten before it is read.
    bool upwards = d.pixels == s.pixels && to > from;
    for (int64_t r = 0; r < rows; ++r) {
        int64_t row = upwards ? rows - 1 - r : r;
        std::memmove(to + row * d.width, from + row * s.width, rowBytes);
    }
}
