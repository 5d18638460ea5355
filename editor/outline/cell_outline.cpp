#include "editor/outline/cell_outline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// More pieces than this for one curve add nothing a cell of 100 units can
// show, and keep an outline with absurd numbers from taking all memory.
constexpr int maxPiecesPerCurve = 1000;

struct Box {
    double left = INFINITY;
    double bottom = INFINITY;
    double right = -INFINITY;
    double top = -INFINITY;

    void add(OutlinePoint p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    bool empty() const { return !(left <= right); }
};

bool finite(OutlinePoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

OutlinePoint cubicAt(OutlinePoint p0, const OutlineSegment& s, double t) {
    double u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * s.control1.x + c * s.control2.x + d * s.to.x,
            a * p0.y + b * s.control1.y + c * s.control2.y + d * s.to.y};
}

// The number of equal steps in t that keep a cubic within `tolerance` of
// its chords: the bound from the curve's largest second difference.
int cubicPieces(OutlinePoint p0, const OutlineSegment& s, double tolerance) {
    double ax = p0.x - 2 * s.control1.x + s.control2.x;
    double ay = p0.y - 2 * s.control1.y + s.control2.y;
    double bx = s.control1.x - 2 * s.control2.x + s.to.x;
    double by = s.control1.y - 2 * s.control2.y + s.to.y;
    double m = std::max(std::hypot(ax, ay), std::hypot(bx, by));
    double pieces = std::ceil(std::sqrt(0.75 * m / tolerance));
    // Control points so far out that their differences overflow give no
    // number at all: such a curve is its chord, whose end is a finite point,
    // while points along the curve could overflow too.
    if (std::isnan(pieces)) {
        return 1;
    }
    return static_cast<int>(std::clamp(pieces, 1.0, double(maxPiecesPerCurve)));
}

void addPoint(Ring& ring, OutlinePoint p) {
    if (ring.empty() || !(ring.back() == p)) {
        ring.push_back(p);
    }
}

bool contourFinite(const OutlineContour& contour) {
    if (!finite(contour.start)) {
        return false;
    }
    for (const OutlineSegment& s : contour.segments) {
        if (!finite(s.to) ||
            (s.kind == OutlineSegment::Cubic && (!finite(s.control1) || !finite(s.control2)))) {
            return false;
        }
    }
    return true;
}

Ring flattenContour(const OutlineContour& contour, double tolerance) {
    Ring ring;
    addPoint(ring, contour.start);
    OutlinePoint at = contour.start;
    for (const OutlineSegment& s : contour.segments) {
        if (s.kind == OutlineSegment::Cubic) {
            int pieces = cubicPieces(at, s, tolerance);
            for (int i = 1; i < pieces; ++i) {
                addPoint(ring, cubicAt(at, s, double(i) / pieces));
            }
        }
        addPoint(ring, s.to);
        at = s.to;
    }
    while (ring.size() > 1 && ring.back() == ring.front()) {
        ring.pop_back();
    }
    return ring;
}

Box boxOf(const std::vector<Ring>& rings) {
    Box box;
    for (const Ring& ring : rings) {
        for (OutlinePoint p : ring) {
            box.add(p);
        }
    }
    return box;
}

// The box of every point the contours name, control points included: it
// holds the whole glyph.
Box controlBox(const GlyphOutline& outline) {
    Box box;
    for (const OutlineContour& contour : outline.contours) {
        if (!contourFinite(contour)) {
            continue;
        }
        box.add(contour.start);
        for (const OutlineSegment& s : contour.segments) {
            box.add(s.to);
            if (s.kind == OutlineSegment::Cubic) {
                box.add(s.control1);
                box.add(s.control2);
            }
        }
    }
    return box;
}

size_t pointsOf(const std::vector<Ring>& rings) {
    size_t points = 0;
    for (const Ring& ring : rings) {
        points += ring.size();
    }
    return points;
}

CellPlacement placeInBox(const Box& box, double capHeight) {
    if (box.empty()) {
        return {capHeight > 0 ? cellCapHeight / capHeight : 1.0, 0, 0};
    }
    double band = capHeight > 0 ? capHeight : box.top - box.bottom;
    double centreY = capHeight > 0 ? capHeight / 2 : (box.top + box.bottom) / 2;
    double centreX = (box.left + box.right) / 2;
    double scale = band > 0 ? cellCapHeight / band : 1.0;
    double halfWidth = (box.right - box.left) / 2;
    double reach = std::max(box.top - centreY, centreY - box.bottom);
    if (halfWidth * scale > cellHalfWidth) {
        scale = cellHalfWidth / halfWidth;
    }
    if (reach * scale > cellHalfHeight) {
        scale = cellHalfHeight / reach;
    }
    return {scale, centreX, centreY};
}

} // namespace

std::vector<Ring> flattenOutline(const GlyphOutline& outline, double tolerance) {
    std::vector<Ring> rings;
    for (const OutlineContour& contour : outline.contours) {
        if (!contourFinite(contour)) {
            continue;
        }
        Ring ring = flattenContour(contour, tolerance);
        if (ring.size() >= 3) {
            rings.push_back(std::move(ring));
        }
    }
    return rings;
}

CellPlacement placeInCell(const std::vector<Ring>& rings, double capHeight) {
    return placeInBox(boxOf(rings), capHeight);
}

int outlineSegments(const GlyphOutline& outline) {
    size_t segments = 0;
    for (const OutlineContour& contour : outline.contours) {
        segments += contour.segments.size();
    }
    return static_cast<int>(std::min<size_t>(segments, INT32_MAX));
}

std::vector<Ring> cellOutline(const GlyphOutline& outline) {
    if (outlineSegments(outline) > maxOutlinePoints) {
        return {};
    }
    // The control points' box holds the ink, so its placement shrinks the
    // glyph at least as much as the ink's own: the tolerance it gives is
    // fine enough, give or take the few per cent the curves' control points
    // reach beyond them.
    CellPlacement rough = placeInBox(controlBox(outline), outline.capHeight);
    double tolerance = flatteningTolerance / rough.scale;
    std::vector<Ring> rings = flattenOutline(outline, tolerance);
    // Four times the tolerance takes about half the points. A contour keeps
    // at least its segments' ends, so the points stay below twice the limit
    // whatever the curves.
    for (int coarser = 0; pointsOf(rings) > maxOutlinePoints && coarser < 16; ++coarser) {
        tolerance *= 4;
        rings = flattenOutline(outline, tolerance);
    }
    CellPlacement placement = placeInCell(rings, outline.capHeight);
    std::vector<Ring> placed;
    for (Ring& ring : rings) {
        bool kept = true;
        for (OutlinePoint& p : ring) {
            p = placement.place(p);
            kept = kept && finite(p); // numbers so far apart that their difference overflows
        }
        if (kept) {
            placed.push_back(std::move(ring));
        }
    }
    return placed;
}
