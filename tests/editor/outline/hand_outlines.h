// Outlines made by hand, in the font units of a font whose capital letters
// are 100 high: a glyph of such a font lands in the cell at (x - its ink's
// middle, y - 50), unshrunk while it fits.
#pragma once

#include "editor/outline/outline.h"

#include <cmath>
#include <initializer_list>

inline OutlineContour polygonContour(std::initializer_list<OutlinePoint> points) {
    OutlineContour contour{*points.begin(), {}};
    for (auto p = points.begin() + 1; p != points.end(); ++p) {
        contour.segments.push_back({OutlineSegment::Line, {}, {}, *p});
    }
    contour.segments.push_back({OutlineSegment::Line, {}, {}, contour.start});
    return contour;
}

// An axis-parallel rectangle, counter-clockwise (an outer figure in a font)
// or clockwise (a window).
inline OutlineContour rectangle(double left, double bottom, double right, double top,
                                bool clockwise = false) {
    return clockwise ? polygonContour({{left, bottom}, {left, top}, {right, top}, {right, bottom}})
                     : polygonContour({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

// A circle of four cubic curves, as fonts draw one.
inline OutlineContour circle(double cx, double cy, double r, bool clockwise = false) {
    const double k = 0.5522847498 * r;
    double turn = clockwise ? -1 : 1;
    OutlineContour contour{{cx + r, cy}, {}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        double a0 = turn * quarter * M_PI / 2, a1 = turn * (quarter + 1) * M_PI / 2;
        OutlinePoint from{cx + r * std::cos(a0), cy + r * std::sin(a0)};
        OutlinePoint to{cx + r * std::cos(a1), cy + r * std::sin(a1)};
        OutlinePoint c1{from.x - turn * k * std::sin(a0), from.y + turn * k * std::cos(a0)};
        OutlinePoint c2{to.x + turn * k * std::sin(a1), to.y - turn * k * std::cos(a1)};
        contour.segments.push_back({OutlineSegment::Cubic, c1, c2, to});
    }
    return contour;
}

inline GlyphOutline glyphOf(std::initializer_list<OutlineContour> contours,
                            double capHeight = 100) {
    return {contours, capHeight};
}
