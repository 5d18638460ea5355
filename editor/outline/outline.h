// A glyph's outline as a font gives it (closed contours of straight lines and
// cubic curves, font units, y upwards, the baseline at 0), and the fine
// polygons it is flattened into. Nothing here knows where the outline came
// from, so every step from outline to shape can be tried on hand-made
// outlines.
#pragma once

#include <vector>

struct OutlinePoint {
    double x;
    double y;
    bool operator==(const OutlinePoint&) const = default;
};

struct OutlineSegment {
    enum Kind { Line, Cubic };
    Kind kind;
    OutlinePoint control1; // the curve's control points; unused for a line
    OutlinePoint control2;
    OutlinePoint to;
};

// A closed contour: from `start` along the segments, and back to `start`.
struct OutlineContour {
    OutlinePoint start;
    std::vector<OutlineSegment> segments;
};

struct GlyphOutline {
    std::vector<OutlineContour> contours;
    // The height of the font's capital letters above the baseline; 0 or less
    // when the font does not say.
    double capHeight = 0;
};

// A closed polygon: the last point is joined to the first.
using Ring = std::vector<OutlinePoint>;

// Twice the signed area of a ring: positive when it runs counter-clockwise
// (y upwards).
double doubledArea(const Ring& ring);
