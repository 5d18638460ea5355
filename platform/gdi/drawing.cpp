// The drawing calls: Polygon, PaintRgn, LineTo and BitBlt on device contexts.
// Each reports itself to the recorder (when on) and then draws, clipped to the
// context's bitmap.
#include "platform/gdi/block_copy.h"
#include "platform/gdi/drawn_bounds.h"
#include "platform/gdi/filled_from.h"
#include "platform/gdi/line_raster.h"
#include "platform/gdi/object_table.h"
#include "platform/gdi/scan_fill.h"
#include "platform/gdi/trace_record.h"

namespace {

RasterTarget targetOf(const GdiDeviceContext& dc) {
    const GdiObject& bitmap = gdiObjectAt(dc.bitmap);
    return RasterTarget{bitmap.pixels, bitmap.width, bitmap.height, dc.originX, dc.originY};
}

// The closed outline through the points, each side drawn like LineTo (its
// end point left out, which the next side then draws).
void strokeOutline(const RasterTarget& t, const POINT* points, int count, uint32_t pixel) {
    for (int k = 0; k < count; ++k) {
        POINT a = points[k];
        POINT b = points[k + 1 < count ? k + 1 : 0];
        gdiRasterLine(t, a.x, a.y, b.x, b.y, pixel);
    }
}

} // namespace

// GDI needs at least two points for a polygon; fewer fail and are not drawn.
BOOL Polygon(HDC dcHandle, const POINT* points, int count) {
    int index = gdiFindDeviceContext(dcHandle);
    if (index < 0 || points == nullptr || count < 2)
        return FALSE;
    GdiDeviceContext& dc = gdiDeviceContextAt(index);
    const GdiObject& brush = gdiObjectAt(dc.brush);
    const GdiObject& pen = gdiObjectAt(dc.pen);
    if (gdiTraceOn())
        gdiTracePolygon(index, brush.colour, points, count);
    gdiNoteDrawnPoints(dc, points, count);
    RasterTarget target = targetOf(dc);
    bool filled = true;
    if (!brush.paintsNothing)
        filled = gdiFillContours(target, points, &count, 1, dc.fillMode, brush.pixel);
    if (!pen.paintsNothing)
        strokeOutline(target, points, count, pen.pixel);
    return filled ? TRUE : FALSE;
}

BOOL PaintRgn(HDC dcHandle, HRGN regionHandle) {
    int index = gdiFindDeviceContext(dcHandle);
    int region = gdiFindObject(regionHandle, GdiKind::Region);
    if (index < 0 || region < 0)
        return FALSE;
    GdiDeviceContext& dc = gdiDeviceContextAt(index);
    const GdiObject& brush = gdiObjectAt(dc.brush);
    if (gdiTraceOn())
        gdiTraceRegion(index, brush.colour, region);
    if (brush.paintsNothing)
        return TRUE;
    const GdiObject& r = gdiObjectAt(region);
    gdiNoteDrawnPoints(dc, r.region.points(), r.region.pointCount);
    return gdiFillContours(targetOf(dc), r.region.points(), r.region.counts(),
                           r.region.contourCount, r.regionMode, brush.pixel)
               ? TRUE
               : FALSE;
}

BOOL LineTo(HDC dcHandle, int x, int y) {
    int index = gdiFindDeviceContext(dcHandle);
    if (index < 0)
        return FALSE;
    GdiDeviceContext& dc = gdiDeviceContextAt(index);
    POINT from = dc.current;
    POINT to{x, y};
    if (gdiTraceOn())
        gdiTraceLine(index, from, to);
    POINT ends[2] = {from, to};
    gdiNoteDrawnPoints(dc, ends, 2);
    const GdiObject& pen = gdiObjectAt(dc.pen);
    if (!pen.paintsNothing)
        gdiRasterLine(targetOf(dc), from.x, from.y, to.x, to.y, pen.pixel);
    dc.current = to;
    return TRUE;
}

// Only the copy operation is offered. A block of zero width or height copies
// nothing and succeeds; a negative extent is refused (this surface does not
// mirror blocks).
BOOL BitBlt(HDC destHandle, int x, int y, int width, int height, HDC sourceHandle, int sourceX,
            int sourceY, DWORD rop) {
    int dest = gdiFindDeviceContext(destHandle);
    int source = gdiFindDeviceContext(sourceHandle);
    if (dest < 0 || source < 0 || rop != SRCCOPY || width < 0 || height < 0)
        return FALSE;
    if (gdiTraceOn())
        gdiTraceCopy(dest, x, y, width, height, source, sourceX, sourceY);
    GdiDeviceContext& to = gdiDeviceContextAt(dest);
    const GdiDeviceContext& from = gdiDeviceContextAt(source);
    gdiNoteDrawn(to, x, y, int64_t{x} + width, int64_t{y} + height);
    RasterTarget target = targetOf(to);
    gdiCopyBeyondFilled(target, x, y, width, height, from, sourceX, sourceY);
    gdiCopyBlock(target, x, y, width, height, targetOf(from), sourceX, sourceY);
    gdiNoteFilled(to, x, y, width, height, from, sourceX, sourceY);
    return TRUE;
}
