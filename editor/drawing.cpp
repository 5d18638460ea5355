/*
 * Draws figures on a device context with GDI brushes and pens that live only for one call. Points
 * come in as fractional pixels and are rounded only when they reach GDI, so offsets and dash
 * positions are worked out in full precision. The outline functions build on each other: a
 * polyline is a row of thick lines, and a thick line is either a filled band or, when thin, a
 * plain line. Dashes and rings are made of plain lines too.
 */
#include "editor/drawing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

// Runs `draw` with the brush and pen selected and then puts the old ones back. The callers rely on
// this order, because a brush or pen must not be deleted while it is still selected.
template <typename Select> void withPaint(HDC dc, HBRUSH brush, HPEN pen, Select draw) {
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    draw();
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
}

void fillPolygon(HDC dc, const std::vector<POINT>& corners, COLORREF colour) {
    if (corners.size() < 3) {
        return;
    }
    HBRUSH brush = CreateSolidBrush(colour);
    // Polygon also outlines with the current pen; the null pen leaves just the fill.
    withPaint(dc, brush, static_cast<HPEN>(GetStockObject(NULL_PEN)),
              [&] { Polygon(dc, corners.data(), static_cast<int>(corners.size())); });
    DeleteObject(brush);
}

} // namespace

COLORREF blend(COLORREF over, COLORREF under, int alpha) {
    // Adding 127 before the division rounds to the nearest value: 10 over 0 at alpha 100 is 1127 /
    // 255 = 4, where 1000 / 255 would give 3. Alpha 255 gives `over` exactly and alpha 0 gives
    // `under`.
    auto mix = [alpha](int a, int b) { return (a * alpha + b * (255 - alpha) + 127) / 255; };
    return RGB(mix(GetRValue(over), GetRValue(under)), mix(GetGValue(over), GetGValue(under)),
               mix(GetBValue(over), GetBValue(under)));
}

POINT pixelPoint(PixelPoint p) {
    return POINT{static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y))};
}

void fillBox(HDC dc, const RECT& box, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &box, brush);
    DeleteObject(brush);
}

void frameBox(HDC dc, const RECT& box, COLORREF colour) {
    // The right and bottom edges of a RECT lie outside it, so the last column painted is right - 1
    // and the last row bottom - 1.
    fillBox(dc, RECT{box.left, box.top, box.right, box.top + 1}, colour);
    fillBox(dc, RECT{box.left, box.bottom - 1, box.right, box.bottom}, colour);
    fillBox(dc, RECT{box.left, box.top, box.left + 1, box.bottom}, colour);
    fillBox(dc, RECT{box.right - 1, box.top, box.right, box.bottom}, colour);
}

void fillContours(HDC dc, const std::vector<std::vector<POINT>>& contours, int mode,
                  COLORREF colour) {
    std::vector<POINT> points;
    std::vector<INT> counts;
    for (const std::vector<POINT>& contour : contours) {
        // Points and counts grow together, since the region call splits the flat point list by the
        // counts alone. A contour of fewer than three points encloses nothing and is left out of
        // both.
        if (contour.size() >= 3) {
            points.insert(points.end(), contour.begin(), contour.end());
            counts.push_back(static_cast<INT>(contour.size()));
        }
    }
    if (counts.empty()) {
        return;
    }
    // The contours go into one region so that `mode` can act between them: with ALTERNATE, a
    // contour inside another becomes a hole.
    HRGN region =
        CreatePolyPolygonRgn(points.data(), counts.data(), static_cast<int>(counts.size()), mode);
    HBRUSH brush = CreateSolidBrush(colour);
    withPaint(dc, brush, static_cast<HPEN>(GetStockObject(NULL_PEN)),
              [&] { PaintRgn(dc, region); });
    DeleteObject(brush);
    DeleteObject(region);
}

void line(HDC dc, PixelPoint from, PixelPoint to, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    withPaint(dc, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)), pen, [&] {
        POINT a = pixelPoint(from);
        POINT b = pixelPoint(to);
        MoveToEx(dc, a.x, a.y, nullptr);
        // LineTo leaves out the end pixel, so a line whose two ends round to the same pixel draws
        // nothing.
        LineTo(dc, b.x, b.y);
    });
    DeleteObject(pen);
}

void thickLine(HDC dc, PixelPoint from, PixelPoint to, double width, COLORREF colour) {
    double dx = to.x - from.x;
    double dy = to.y - from.y;
    double length = std::hypot(dx, dy);
    // A zero length has no direction and would divide by zero below.
    if (width <= 1.5 || length == 0) {
        line(dc, from, to, colour);
        return;
    }
    // The band, lengthened by half its width at each end so that lines
    // joined at a corner meet.
    double h = width / 2;
    // (ux, uy) is the line's direction at half the width, and (-uy, ux) is the same turned by a
    // right angle. From (0, 0) to (10, 0) at width 4 it is (2, 0), and the corners are (-2, 2),
    // (12, 2), (12, -2) and (-2, -2).
    double ux = dx / length * h;
    double uy = dy / length * h;
    std::vector<POINT> band = {
        pixelPoint({from.x - ux - uy, from.y - uy + ux}),
        pixelPoint({to.x + ux - uy, to.y + uy + ux}),
        pixelPoint({to.x + ux + uy, to.y + uy - ux}),
        pixelPoint({from.x - ux + uy, from.y - uy - ux}),
    };
    fillPolygon(dc, band, colour);
}

void dashedLine(HDC dc, PixelPoint from, PixelPoint to, int dash, COLORREF colour) {
    double length = std::hypot(to.x - from.x, to.y - from.y);
    // A dash of 0 would never move the loop on.
    if (length == 0 || dash < 1) {
        return;
    }
    // Each step covers a dash and its gap, and the last dash is cut at the end of the line: length
    // 8 with dash 3 draws 0 to 3 and 6 to 8.
    for (double at = 0; at < length; at += 2.0 * dash) {
        double end = std::min(at + dash, length);
        PixelPoint a{from.x + (to.x - from.x) * at / length,
                     from.y + (to.y - from.y) * at / length};
        PixelPoint b{from.x + (to.x - from.x) * end / length,
                     from.y + (to.y - from.y) * end / length};
        line(dc, a, b, colour);
    }
}

void polyline(HDC dc, const std::vector<PixelPoint>& points, bool closed, double width,
              COLORREF colour) {
    // Written as i + 1 < size because size - 1 would wrap round for an empty list.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        thickLine(dc, points[i], points[i + 1], width, colour);
    }
    // With two points the closing line would only repeat the first.
    if (closed && points.size() >= 3) {
        thickLine(dc, points.back(), points.front(), width, colour);
    }
}

void ring(HDC dc, PixelPoint centre, double radius, COLORREF colour) {
    constexpr int corners = 24;
    // The circle is 24 chords of 15 degrees, each starting at the corner where the one before
    // ended.
    for (int i = 0; i < corners; ++i) {
        double a = 2 * pi * i / corners;
        double b = 2 * pi * (i + 1) / corners;
        line(dc, {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)},
             {centre.x + radius * std::cos(b), centre.y + radius * std::sin(b)}, colour);
    }
}

void marker(HDC dc, PixelPoint centre, double side, COLORREF fill) {
    POINT a = pixelPoint({centre.x - side / 2, centre.y - side / 2});
    // The size is rounded by itself and not from two rounded corners, so markers of one side stay
    // equally large wherever their centres fall. Centre (10, 10) with side 5 gives the box from 8
    // to 13.
    auto whole = static_cast<LONG>(std::max(2.0, std::round(side)));
    RECT box{a.x, a.y, a.x + whole, a.y + whole};
    fillBox(dc, box, fill);
    frameBox(dc, box, RGB(0, 0, 0));
}
