#include "viewer/render/layout_slots.h"
#include "viewer/render/layout_steps.h"
#include "viewer/render/round_digits.h"

#include <cmath>

namespace {

// Whether the contour starting at `first` is one of the slot's outer figures.
bool isOuterFigure(int slot, int32_t first) {
    for (int figure = 1; figure <= 4; ++figure) {
        if (outerStart(slot, figure) == first) {
            return true;
        }
    }
    return false;
}

// All points of a contour share its hole flag. Points that belong to no
// usable contour keep the flag they had.
void setHoleFlags(int slot, int n) {
    const int contours = usableContourCount(slot);
    for (int c = 1; c <= contours; ++c) {
        const int32_t first = scene.contourFirst[slot][c];
        const int32_t last = scene.contourLast[slot][c];
        if (!contourWithinSlot(slot, c, n)) {
            continue;
        }
        const int32_t flag = isOuterFigure(slot, first) ? 0 : 1;
        for (int k = first; k <= last; ++k) {
            scene.wallQuads[slot][k].holeFlag = flag;
        }
    }
}

// The point that follows k along its contour: the first point of the first
// contour ending at k, else k + 1. Point n, when no contour ends there, is
// followed by point 1: the outline closes within the slot's own points, and
// no wall names a projected point beyond 2n.
int successor(int slot, int n, int k) {
    const int contours = usableContourCount(slot);
    for (int c = 1; c <= contours; ++c) {
        if (contourWithinSlot(slot, c, n) && scene.contourLast[slot][c] == k) {
            return scene.contourFirst[slot][c];
        }
    }
    return k < n ? k + 1 : 1;
}

// Outer walls run from the back copy of k to k, to its successor and back;
// holes list the same corners in the opposite order.
void setQuad(int slot, int n, int k, int next) {
    WallQuad& wall = scene.wallQuads[slot][k];
    if (wall.holeFlag == 0) {
        wall.quad[0] = n + k;
        wall.quad[1] = k;
        wall.quad[2] = next;
        wall.quad[3] = n + next;
    } else {
        wall.quad[0] = n + k;
        wall.quad[1] = n + next;
        wall.quad[2] = next;
        wall.quad[3] = k;
    }
}

// Which side of a line point j's y lies on, where `lineY` is the line's
// value at point j's x: +1 above, -1 below, 0 on it. The comparison is with
// lineY rounded to nine significant digits. That rounding moves lineY by at
// most half a unit of its ninth digit, less than |lineY| × 1e-8, so a y
// farther away than that lies on the same side of the rounded value; only
// the points near the line pay for the rounding through decimal text.
int sideOfLine(double y, double lineY) {
    const double gap = y - lineY;
    if (std::fabs(gap) > std::fabs(lineY) * 1e-8) {
        return gap > 0 ? 1 : -1;
    }
    const double yLine = roundToDigits(lineY, 9);
    return y > yLine ? 1 : (y < yLine ? -1 : 0);
}

// 1 when no point of the slot lies strictly on each side of the line through
// points a and b; points on the line count for neither side.
int32_t isHullEdge(int slot, int n, int a, int b) {
    const int32_t* x = scene.outlineX[slot];
    const int32_t* y = scene.outlineY[slot];
    const bool vertical = x[b] == x[a];
    double slope = 0.0;
    double intercept = 0.0;
    if (!vertical) {
        slope = (static_cast<double>(y[b]) - static_cast<double>(y[a])) /
                (static_cast<double>(x[b]) - static_cast<double>(x[a]));
        intercept = static_cast<double>(y[a]) - slope * static_cast<double>(x[a]);
    }
    bool above = false;
    bool below = false;
    for (int j = 1; j <= n && !(above && below); ++j) {
        if (vertical) {
            above = above || x[j] > x[a];
            below = below || x[j] < x[a];
        } else {
            const int side = sideOfLine(static_cast<double>(y[j]),
                                        slope * static_cast<double>(x[j]) + intercept);
            above = above || side > 0;
            below = below || side < 0;
        }
    }
    return above && below ? 0 : 1;
}

} // namespace

void setWallTables(int slot) {
    const int n = usablePointCount(slot);
    setHoleFlags(slot, n);
    for (int k = 1; k <= n; ++k) {
        const int next = successor(slot, n, k);
        setQuad(slot, n, k, next);
        scene.hullEdge[slot][k] = isHullEdge(slot, n, k, next);
    }
}
