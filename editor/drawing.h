// The GDI drawing that the grid, the font window's preview and the
// restrictions window's diagram share: fills and lines of the raster
// surface's own (solid brushes, one-pixel pens), thicker lines, dashes,
// rings and markers made of them, colours seen through each other.
#pragma once

#include "editor/grid_view.h"
#include "platform/win32.h"

#include <vector>

// `over` with `alpha` (0 to 255) of its own on `under`.
COLORREF blend(COLORREF over, COLORREF under, int alpha);

POINT pixelPoint(PixelPoint p);

void fillBox(HDC dc, const RECT& box, COLORREF colour);
// A rectangle's outline, one pixel wide, inside its right and bottom edges.
void frameBox(HDC dc, const RECT& box, COLORREF colour);
// Polygons filled by `mode` (ALTERNATE or WINDING), without outline.
void fillContours(HDC dc, const std::vector<std::vector<POINT>>& contours, int mode,
                  COLORREF colour);
void line(HDC dc, PixelPoint from, PixelPoint to, COLORREF colour);
// A line `width` pixels wide: the band around it filled.
void thickLine(HDC dc, PixelPoint from, PixelPoint to, double width, COLORREF colour);
// A dashed line, `dash` pixels of line and as many of gap.
void dashedLine(HDC dc, PixelPoint from, PixelPoint to, int dash, COLORREF colour);
// A closed line through the points, `width` pixels wide.
void polyline(HDC dc, const std::vector<PixelPoint>& points, bool closed, double width,
              COLORREF colour);
// A circle's outline.
void ring(HDC dc, PixelPoint centre, double radius, COLORREF colour);
// A filled square with a black edge, `side` pixels, about `centre`.
void marker(HDC dc, PixelPoint centre, double side, COLORREF fill);
