/*
 * Lets a copy out of a bitmap go on past its edges into the bitmap it was itself filled from.
 * gdiNoteFilled records the tie in the destination's record as a table index, a generation and an
 * offset. gdiCopyBeyondFilled later turns that offset into an origin, once gdiCopiesBeyondFilled
 * finds the tie live and the block overhanging.
 */
#include "platform/gdi/filled_from.h"

#include "platform/gdi/block_copy.h"
#include "platform/gdi/pending_drawing.h"

bool gdiCopiesBeyondFilled(int64_t width, int64_t height, const GdiDeviceContext& source,
                           int64_t sourceX, int64_t sourceY) {
    const GdiObject& bitmap = gdiObjectAt(source.bitmap);
    if (bitmap.filledFrom < 0) {
        return false;
    }
    const GdiObject& tied = gdiObjectAt(bitmap.filledFrom);
    // The tie holds no reference on the other bitmap, so its slot may have been freed and reused;
    // freeing bumps the generation, which exposes that here.
    if (tied.kind != GdiKind::Bitmap || tied.generation != bitmap.filledFromGeneration) {
        return false;
    }
    int64_t left = sourceX + source.originX;
    int64_t top = sourceY + source.originY;
    return left < 0 || top < 0 || left + width > bitmap.width || top + height > bitmap.height;
}

void gdiCopyBeyondFilled(const RasterTarget& dest, int64_t x, int64_t y, int64_t width,
                         int64_t height, const GdiDeviceContext& source, int64_t sourceX,
                         int64_t sourceY) {
    if (!gdiCopiesBeyondFilled(width, height, source, sourceX, sourceY)) {
        return;
    }
    const GdiObject& bitmap = gdiObjectAt(source.bitmap);
    // Drawing may still be recorded for the tied bitmap, so its pixels are not taken straight from
    // the record's memory. With filledAtX = 100 and a zero origin, sourceX = -10 reads its column
    // 90.
    const RasterTarget tied = gdiReadableBitmap(bitmap.filledFrom);
    // The whole block from the pixels it came from; the copy out of the
    // bitmap itself then covers the part that lies inside it.
    RasterTarget around{tied.pixels, tied.width, tied.height, source.originX + bitmap.filledAtX,
                        source.originY + bitmap.filledAtY};
    gdiCopyBlock(dest, x, y, width, height, around, sourceX, sourceY);
}

void gdiNoteFilled(const GdiDeviceContext& dest, int64_t x, int64_t y, int64_t width,
                   int64_t height, const GdiDeviceContext& source, int64_t sourceX,
                   int64_t sourceY) {
    GdiObject& bitmap = gdiObjectAt(dest.bitmap);
    // Both origins are applied first, so the block must cover the bitmap from (0, 0) to its far
    // edges. A partial copy returns without touching the tie fields.
    bool whole = dest.kind == GdiKind::MemoryDC && source.kind == GdiKind::WindowDC &&
                 x + dest.originX <= 0 && y + dest.originY <= 0 &&
                 x + dest.originX + width >= bitmap.width &&
                 y + dest.originY + height >= bitmap.height && source.bitmap != dest.bitmap;
    if (!whole) {
        return;
    }
    const GdiObject& from = gdiObjectAt(source.bitmap);
    bitmap.filledFrom = source.bitmap;
    bitmap.filledFromGeneration = from.generation;
    // Where the bitmap's (0, 0) lay in the source bitmap.
    bitmap.filledAtX = sourceX + source.originX - (x + dest.originX);
    bitmap.filledAtY = sourceY + source.originY - (y + dest.originY);
}
