/*
 * Keeps a bounding box of what was drawn through each window context, in its bitmap's coordinates.
 * Drawing calls widen the box, and taking it empties it, so each take reports only what was drawn
 * since the previous one. Memory contexts keep no box.
 */
#include "platform/gdi/drawn_bounds.h"
#include "platform/gdi/filled_from.h"
#include "platform/gdi/surface.h"

#include <algorithm>

void gdiNoteDrawn(GdiDeviceContext& dc, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    // Comes before the kind check because it applies to memory contexts too.
    gdiEndFilled(gdiObjectAt(dc.bitmap));
    if (dc.kind != GdiKind::WindowDC) {
        return;
    }
    const GdiObject& bitmap = gdiObjectAt(dc.bitmap);
    // Clamping makes a box wholly outside the bitmap empty, and the test below then drops it.
    left = std::clamp<int64_t>(left + dc.originX, 0, bitmap.width);
    right = std::clamp<int64_t>(right + dc.originX, 0, bitmap.width);
    top = std::clamp<int64_t>(top + dc.originY, 0, bitmap.height);
    bottom = std::clamp<int64_t>(bottom + dc.originY, 0, bitmap.height);
    if (left >= right || top >= bottom) {
        return;
    }
    // A left edge not below the right one marks an empty box, which is replaced, since a union
    // with its zeros would stretch to the corner.
    if (dc.drawnLeft >= dc.drawnRight) {
        dc.drawnLeft = left;
        dc.drawnTop = top;
        dc.drawnRight = right;
        dc.drawnBottom = bottom;
        return;
    }
    dc.drawnLeft = std::min(dc.drawnLeft, left);
    dc.drawnTop = std::min(dc.drawnTop, top);
    dc.drawnRight = std::max(dc.drawnRight, right);
    dc.drawnBottom = std::max(dc.drawnBottom, bottom);
}

void gdiNoteDrawnPoints(GdiDeviceContext& dc, const POINT* points, int64_t count) {
    gdiEndFilled(gdiObjectAt(dc.bitmap));
    // The count is checked before points[0] is read.
    if (dc.kind != GdiKind::WindowDC || count < 1) {
        return;
    }
    int64_t left = points[0].x, right = points[0].x;
    int64_t top = points[0].y, bottom = points[0].y;
    for (int64_t i = 1; i < count; ++i) {
        left = std::min<int64_t>(left, points[i].x);
        right = std::max<int64_t>(right, points[i].x);
        top = std::min<int64_t>(top, points[i].y);
        bottom = std::max<int64_t>(bottom, points[i].y);
    }
    // Right and bottom are exclusive, so points (2,3) and (5,3) give columns 2 to 6 and rows 3 to
    // 4.
    gdiNoteDrawn(dc, left, top, right + 1, bottom + 1);
}

bool gdiTakeDrawnBounds(HDC handle, RECT* drawn) {
    if (drawn != nullptr) {
        *drawn = RECT{0, 0, 0, 0};
    }
    int index = gdiFindDeviceContext(handle);
    if (index < 0 || drawn == nullptr) {
        return false;
    }
    GdiDeviceContext& dc = gdiDeviceContextAt(index);
    if (dc.kind != GdiKind::WindowDC || dc.drawnLeft >= dc.drawnRight) {
        return false;
    }
    // Bitmaps are far smaller than 2^31 pixels a side, so the box fits.
    *drawn = RECT{static_cast<LONG>(dc.drawnLeft), static_cast<LONG>(dc.drawnTop),
                  static_cast<LONG>(dc.drawnRight), static_cast<LONG>(dc.drawnBottom)};
    // Equal edges are the empty state that the next drawing call looks for.
    dc.drawnLeft = dc.drawnRight = 0;
    dc.drawnTop = dc.drawnBottom = 0;
    return true;
}

// Compares table indices, and only for a live window context and a live bitmap; a memory context
// gives false even with that bitmap selected.
bool gdiDrawsOn(HDC handle, HBITMAP target) {
    int index = gdiFindDeviceContext(handle);
    int bitmap = gdiFindObject(target, GdiKind::Bitmap);
    return index >= 0 && bitmap >= 0 && gdiDeviceContextAt(index).kind == GdiKind::WindowDC &&
           gdiDeviceContextAt(index).bitmap == bitmap;
}
