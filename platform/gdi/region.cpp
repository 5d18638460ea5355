// Poly-polygon regions. A region keeps its contours exactly as they were
// given, closing points included: PaintRgn fills from them, clipped to the
// bitmap it paints, and the drawing recorder writes them.
#include "platform/gdi/object_table.h"

#include <algorithm>
#include <new>

namespace {

// A bound on the points of one region that keeps its memory modest and every
// count inside 32 bits.
constexpr int64_t maxRegionPoints = int64_t(1) << 24;

// The total number of points, or -1 when a count is negative or the total
// is too large.
int64_t totalPoints(const INT* counts, int polygons) {
    int64_t total = 0;
    for (int c = 0; c < polygons; ++c) {
        if (counts[c] < 0)
            return -1;
        total += counts[c];
        if (total > maxRegionPoints)
            return -1;
    }
    return total;
}

} // namespace

bool RegionContours::assign(const POINT* newPoints, int64_t newPointCount, const INT* newCounts,
                            int newContourCount) {
    pointCount = newPointCount;
    contourCount = newContourCount;
    heapPoints.clear();
    heapCounts.clear();
    if (newPointCount <= inlinePoints && newContourCount <= inlineContours) {
        std::copy(newPoints, newPoints + newPointCount, fixedPoints);
        std::copy(newCounts, newCounts + newContourCount, fixedCounts);
        return true;
    }
    try {
        heapPoints.assign(newPoints, newPoints + newPointCount);
        heapCounts.assign(newCounts, newCounts + newContourCount);
    } catch (const std::bad_alloc&) {
        pointCount = 0;
        contourCount = 0;
        return false;
    }
    return true;
}

// No contours give an empty region (a valid object that paints nothing); a
// contour of fewer than three points encloses nothing.
HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int mode) {
    if (polygons < 0 || (mode != ALTERNATE && mode != WINDING) ||
        (polygons > 0 && counts == nullptr))
        return nullptr;
    int64_t total = totalPoints(counts, polygons);
    if (total < 0 || (total > 0 && points == nullptr))
        return nullptr;
    int index = gdiAllocateObject(GdiKind::Region);
    if (index < 0)
        return nullptr;
    GdiObject& o = gdiObjectAt(index);
    if (!o.region.assign(points, total, counts, polygons)) {
        gdiDeleteObjectAt(index);
        return nullptr;
    }
    o.regionMode = mode;
    return static_cast<HRGN>(gdiObjectHandle(index));
}
