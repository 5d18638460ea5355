// The drawing calls: Polygon, PaintRgn, LineTo and BitBlt on device contexts.
// Each reports itself to the trace recorder (when on) and then draws, clipped
// to the context's bitmap: recorded for later where the bitmap's pixels are
// not yet seen by anybody (pending_drawing.h), else at once.
#include "platform/gdi/block_copy.h"
#include "platform/gdi/drawn_bounds.h"
#include "platform/gdi/filled_from.h"
#include "platform/gdi/line_raster.h"
#include "platform/gdi/object_table.h"
#include "platform/gdi/pending_drawing.h"
#include "platform/gdi/scan_fill.h"
#include "platform/gdi/trace_record.h"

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
    bool filled = true;
    if (!brush.paintsNothing &&
        !gdiRecordFill(dc.bitmap, points, &count, 1, count, dc.fillMode, brush.pixel))
        filled =
            gdiFillContours(gdiWritableTarget(dc), points, &count, 1, dc.fillMode, brush.pixel);
    if (!pen.paintsNothing && !gdiRecordOutline(dc.bitmap, points, count, pen.pixel))
        gdiStrokeOutline(gdiWritableTarget(dc), points, count, pen.pixel);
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
    if (gdiRecordFill(dc.bitmap, r.region.points(), r.region.counts(), r.region.contourCount,
                      r.region.pointCount, r.regionMode, brush.pixel))
        return TRUE;
    return gdiFillContours(gdiWritableTarget(dc), r.region.points(), r.region.counts(),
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
    if (!pen.paintsNothing && !gdiRecordLine(dc.bitmap, from, to, pen.pixel))
        gdiRasterLine(gdiWritableTarget(dc), from.x, from.y, to.x, to.y, pen.pixel);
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
    // A copy that takes pixels from beyond a filled bitmap's edges (see
    // filled_from.h) is made at once.
    const bool beyond = gdiCopiesBeyondFilled(width, height, from, sourceX, sourceY);
    if (!beyond && to.kind == GdiKind::MemoryDC && from.kind == GdiKind::MemoryDC &&
        gdiRecordCopy(to.bitmap, x, y, width, height, from.bitmap, sourceX, sourceY))
        return TRUE;
    // Settling only makes memory hold the pixels a bitmap already has, so the
    // order of the destination's and the source's does not matter.
    if (!beyond && from.kind == GdiKind::MemoryDC &&
        gdiCopyRecorded(to, x, y, width, height, from.bitmap, sourceX, sourceY))
        return TRUE;
    const RasterTarget sourcePixels = gdiReadableTarget(from);
    const RasterTarget target =
        gdiCopyTarget(to, x, y, width, height, sourcePixels, sourceX, sourceY, beyond);
    gdiCopyBeyondFilled(target, x, y, width, height, from, sourceX, sourceY);
    gdiCopyBlock(target, x, y, width, height, sourcePixels, sourceX, sourceY);
    gdiNoteFilled(to, x, y, width, height, from, sourceX, sourceY);
    return TRUE;
}
