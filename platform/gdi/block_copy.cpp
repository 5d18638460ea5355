/*
 * Copies pixel blocks between bitmaps, directly or through a coverage mask. Both copies first clip
 * the block against source and destination together, which yields start indices and a size, and
 * then move it row by row. Nothing is written when the clipped block is empty.
 */
#include "platform/gdi/block_copy.h"

#include <algorithm>
#include <cstring>

namespace {

// The offsets i in [0, extent) with 0 <= dest + i < destLimit and
// 0 <= source + i < sourceLimit, as [first, end).
void clipAxis(int64_t dest, int64_t destLimit, int64_t source, int64_t sourceLimit, int64_t extent,
              int64_t& first, int64_t& end) {
    // With dest -3 of 10, source 2 of 8 and extent 20, first is 3 and end is 6: source pixels 5 to
    // 7 land on 0 to 2. Without an overlap first is not below end, which the caller checks.
    first = std::max<int64_t>({0, -dest, -source});
    end = std::min<int64_t>({extent, destLimit - dest, sourceLimit - source});
}

} // namespace

bool gdiClipBlock(const RasterTarget& d, int64_t x, int64_t y, int64_t width, int64_t height,
                  const RasterTarget& s, int64_t sourceX, int64_t sourceY, GdiClippedBlock& block) {
    // From here on the coordinates are the bitmaps' own, no longer relative to the origins.
    x += d.originX;
    y += d.originY;
    sourceX += s.originX;
    sourceY += s.originY;
    int64_t i0, i1, j0, j1;
    clipAxis(x, d.width, sourceX, s.width, width, i0, i1);
    clipAxis(y, d.height, sourceY, s.height, height, j0, j1);
    if (i0 >= i1 || j0 >= j1)
        return false;
    block = GdiClippedBlock{(y + j0) * d.width + (x + i0),
                            (sourceY + j0) * s.width + (sourceX + i0), i1 - i0, j1 - j0};
    return true;
}

void gdiCopyBlock(const RasterTarget& d, int64_t x, int64_t y, int64_t width, int64_t height,
                  const RasterTarget& s, int64_t sourceX, int64_t sourceY) {
    GdiClippedBlock block;
    if (!gdiClipBlock(d, x, y, width, height, s, sourceX, sourceY, block))
        return;
    size_t rowBytes = size_t(block.columns) * sizeof(uint32_t);
    uint32_t* to = d.pixels + block.to;
    const uint32_t* from = s.pixels + block.from;
    int64_t rows = block.rows;
    // Equal widths and a full row mean both blocks start at column 0, so their rows lie end to end
    // without gaps.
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
        // The ranges can overlap within one row when a bitmap is copied sideways onto itself,
        // hence memmove.
        std::memmove(to + row * d.width, from + row * s.width, rowBytes);
    }
}

void gdiCopyBlockUncovered(const RasterTarget& d, const MaskedOutput& out, int64_t x, int64_t y,
                           int64_t width, int64_t height, const RasterTarget& s, int64_t sourceX,
                           int64_t sourceY) {
    GdiClippedBlock block;
    if (!gdiClipBlock(d, x, y, width, height, s, sourceX, sourceY, block))
        return;
    // The division is exact enough because the block's first column is below the width.
    const int64_t firstRow = block.to / d.width;
    for (int64_t r = 0; r < block.rows; ++r) {
        const int64_t to = block.to + r * d.width;
        const uint32_t* from = s.pixels + block.from + r * s.width;
        const int64_t row = firstRow + r;
        // Runs arrive as destination indices, so a - to is the offset into the source row.
        out.mask->claimRange(to, to + block.columns, [&](int64_t a, int64_t b) {
            std::memcpy(out.at(a, row), from + (a - to), size_t(b - a) * sizeof(uint32_t));
        });
    }
}
