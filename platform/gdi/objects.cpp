// Brushes, pens, stock objects, selection and deletion.
#include "platform/gdi/colour.h"
#include "platform/gdi/object_table.h"

namespace {

int makePaint(GdiKind kind, COLORREF colour) {
    int index = gdiAllocateObject(kind);
    if (index < 0)
        return -1;
    GdiObject& o = gdiObjectAt(index);
    o.colour = colour & 0x00ffffff;
    o.pixel = gdiPixelOf(colour);
    return index;
}

// Puts `object` into the context's slot and hands back what it replaces. The
// replaced handle is taken before the release, which may end a deferred
// deletion and make that handle stale.
HGDIOBJ replaceSelection(int32_t& slot, int object) {
    HGDIOBJ previous = gdiObjectHandle(slot);
    gdiRetainObject(object);
    int old = slot;
    slot = object;
    gdiReleaseObject(old);
    return previous;
}

HGDIOBJ selectBitmap(GdiDeviceContext& dc, int bitmap) {
    // A window context draws onto its window's bitmap and takes no other; a
    // bitmap lives in one memory context at a time (the shared 1 x 1 bitmap
    // of fresh contexts excepted).
    if (dc.kind != GdiKind::MemoryDC)
        return nullptr;
    const GdiObject& o = gdiObjectAt(bitmap);
    if (bitmap != dc.bitmap && !o.stock && o.selections > 0)
        return nullptr;
    return replaceSelection(dc.bitmap, bitmap);
}

} // namespace

HBRUSH CreateSolidBrush(COLORREF colour) {
    int index = makePaint(GdiKind::Brush, colour);
    return index < 0 ? nullptr : static_cast<HBRUSH>(gdiObjectHandle(index));
}

// The surface draws cosmetic pens only: solid, one pixel wide (width 0 means
// one pixel, as in GDI). Any other pen is refused rather than drawn wrongly.
HPEN CreatePen(int style, int width, COLORREF colour) {
    if (style != PS_SOLID || width < 0 || width > 1)
        return nullptr;
    int index = makePaint(GdiKind::Pen, colour);
    return index < 0 ? nullptr : static_cast<HPEN>(gdiObjectHandle(index));
}

HGDIOBJ GetStockObject(int index) {
    if (index < 0 || index >= gdiStockCount || gdiObjectAt(index).kind == GdiKind::Free)
        return nullptr;
    return gdiObjectHandle(index);
}

// Regions cannot be selected: this surface has no clipping regions.
HGDIOBJ SelectObject(HDC dcHandle, HGDIOBJ object) {
    int dcIndex = gdiFindDeviceContext(dcHandle);
    if (dcIndex < 0)
        return nullptr;
    GdiDeviceContext& dc = gdiDeviceContextAt(dcIndex);
    switch (gdiObjectKind(object)) {
    case GdiKind::Bitmap:
        return selectBitmap(dc, gdiFindObject(object, GdiKind::Bitmap));
    case GdiKind::Brush:
        return replaceSelection(dc.brush, gdiFindObject(object, GdiKind::Brush));
    case GdiKind::Pen:
        return replaceSelection(dc.pen, gdiFindObject(object, GdiKind::Pen));
    case GdiKind::Font:
        return replaceSelection(dc.font, gdiFindObject(object, GdiKind::Font));
    default:
        return nullptr;
    }
}

// Deleting a stock object succeeds and changes nothing, as in GDI. Deleting a
// selected object succeeds at once for the caller; its memory is kept until
// no context holds it any more.
BOOL DeleteObject(HGDIOBJ object) {
    GdiKind kind = gdiObjectKind(object);
    if (kind == GdiKind::Free)
        return FALSE;
    gdiDeleteObjectAt(gdiFindObject(object, kind));
    return TRUE;
}
