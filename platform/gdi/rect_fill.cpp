// The fill behind FillRect, and DrawFocusRect: rectangles of whole pixels,
// the right and bottom edges left out, as in Windows.
#include "platform/gdi/rect_fill.h"

#include "platform/gdi/drawn_bounds.h"
#include "platform/gdi/pending_drawing.h"

#include <algorithm>

namespace {

// Half-open on both axes. A rectangle that misses the bitmap leaves left >= right or top >=
// bottom, so users must check or loop in a way that tolerates it.
struct PixelBox {
    int64_t left, top, right, bottom; // bitmap pixels, clipped to it
};

// Shifts by the context's origin first, then clamps. With originX 10 and a bitmap 100 wide,
// columns -20 to 5 become -10 to 15 and clip to 0 to 15, while columns 110 to 130 become 120 to
// 100, an empty box.
PixelBox clippedBox(const GdiDeviceContext& dc, int64_t left, int64_t top, int64_t right,
                    int64_t bottom) {
    const GdiObject& bitmap = gdiObjectAt(dc.bitmap);
    return PixelBox{std::max<int64_t>(left + dc.originX, 0), std::max<int64_t>(top + dc.originY, 0),
                    std::min<int64_t>(right + dc.originX, bitmap.width),
                    std::min<int64_t>(bottom + dc.originY, bitmap.height)};
}

PixelBox clippedBox(const GdiDeviceContext& dc, const RECT& rect) {
    return clippedBox(dc, rect.left, rect.top, rect.right, rect.bottom);
}

} // namespace

void gdiFillBox(const GdiDeviceContext& dc, int64_t left, int64_t top, int64_t right,
                int64_t bottom, uint32_t pixel) {
    // Settles recorded drawing before the pixels change, so this fill lands on top of earlier
    // calls.
    const RasterTarget bitmap = gdiWritableTarget(dc);
    PixelBox box = clippedBox(dc, left, top, right, bottom);
    // Only the columns need this test: the row loop below simply does not run when top >= bottom,
    // but std::fill with its start past its end would run out of bounds.
    if (box.left >= box.right) {
        return; // the box lies beside the bitmap
    }
    for (int64_t y = box.top; y < box.bottom; ++y) {
        std::fill(bitmap.pixels + y * bitmap.width + box.left,
                  bitmap.pixels + y * bitmap.width + box.right, pixel);
    }
}

bool gdiFillRect(HDC dcHandle, const RECT& rectangle, HBRUSH brushHandle) {
    int index = gdiFindDeviceContext(dcHandle);
    int brush = gdiFindObject(brushHandle, GdiKind::Brush);
    if (index < 0 || brush < 0) {
        return false;
    }
    GdiDeviceContext& dc = gdiDeviceContextAt(index);
    gdiNoteDrawn(dc, rectangle.left, rectangle.top, rectangle.right, rectangle.bottom);
    const GdiObject& paint = gdiObjectAt(brush);
    if (!paint.paintsNothing) {
        gdiFillBox(dc, rectangle.left, rectangle.top, rectangle.right, rectangle.bottom,
                   paint.pixel);
    }
    // A brush that paints nothing still counts as success.
    return true;
}

// As in Windows: the rectangle's edge drawn with a pattern of every other
// pixel, the pixels whose coordinates add up to an even number, inverted.
BOOL DrawFocusRect(HDC dcHandle, const RECT* rect) {
    int index = gdiFindDeviceContext(dcHandle);
    if (index < 0 || rect == nullptr) {
        return FALSE;
    }
    GdiDeviceContext& dc = gdiDeviceContextAt(index);
    gdiNoteDrawn(dc, rect->left, rect->top, rect->right, rect->bottom);
    const RasterTarget bitmap = gdiWritableTarget(dc);
    // The last column and row inside the rectangle, widened before the subtraction so that it
    // cannot overflow.
    int64_t right = int64_t{rect->right} - 1;
    int64_t bottom = int64_t{rect->bottom} - 1;
    // Tests against the unclipped rectangle, so a side outside the bitmap is not redrawn along the
    // bitmap's border.
    auto onEdge = [&](int64_t x, int64_t y) {
        return x == rect->left || x == right || y == rect->top || y == bottom;
    };
    PixelBox box = clippedBox(dc, *rect);
    for (int64_t py = box.top; py < box.bottom; ++py) {
        for (int64_t px = box.left; px < box.right; ++px) {
            // Back to context coordinates, so the pattern's parity does not depend on the origin.
            int64_t x = px - dc.originX;
            int64_t y = py - dc.originY;
            if (onEdge(x, y) && ((x + y) & 1) == 0) {
                // XOR keeps the top byte and undoes itself: 0x00123456 becomes 0x00EDCBA9, and a
                // second identical call restores it.
                bitmap.pixels[py * bitmap.width + px] ^= 0x00FFFFFF;
            }
        }
    }
    return TRUE;
}
