#include "viewer/render/layout_slots.h"
#include "viewer/render/layout_steps.h"
#include "viewer/render/round_digits.h"

namespace {

// The contour's rightmost point, the highest of several, the lowest number of
// identical ones. Points at or below the sentinel (-9999, -9999) are outside
// the record format; a contour made only of such points starts at its first
// point.
int startPoint(int slot, int first, int last) {
    const int32_t* x = scene.outlineX[slot];
    const int32_t* y = scene.outlineY[slot];
    int best = first;
    int32_t bestX = -9999;
    int32_t bestY = -9999;
    for (int k = first; k <= last; ++k) {
        if (x[k] > bestX || (x[k] == bestX && y[k] > bestY)) {
            best = k;
            bestX = x[k];
            bestY = y[k];
        }
    }
    return best;
}

// Whether the contour runs counter-clockwise at its start point m: the
// successor lies above the line from the predecessor through m.
bool runsCounterClockwise(int slot, int first, int last, int m) {
    const int32_t* x = scene.outlineX[slot];
    const int32_t* y = scene.outlineY[slot];
    const int previous = m == first ? last : m - 1;
    // A one-point contour has m as its own predecessor and takes the vertical
    // branch below, which never looks at the successor; naming its first
    // point as the successor keeps the index inside the contour all the same.
    const int next = m == last ? first : m + 1;
    if (x[m] == x[previous]) {
        return y[m] > y[previous];
    }
    const double a = (static_cast<double>(y[m]) - static_cast<double>(y[previous])) /
                     (static_cast<double>(x[m]) - static_cast<double>(x[previous]));
    const double b = static_cast<double>(y[previous]) - a * static_cast<double>(x[previous]);
    const double yLine = roundToDigits(a * static_cast<double>(x[next]) + b, 9);
    return yLine < static_cast<double>(y[next]);
}

// Rewrites the points first to last so that the contour starts at m, running
// backwards when reversed. The old points are read from a copy, since the
// rewrite overwrites points it has still to read.
void rewriteContour(int slot, int first, int last, int m, bool reversed) {
    int32_t oldX[maxPoints + 1];
    int32_t oldY[maxPoints + 1];
    for (int k = first; k <= last; ++k) {
        oldX[k] = scene.outlineX[slot][k];
        oldY[k] = scene.outlineY[slot][k];
    }
    const int length = last - first + 1;
    for (int i = 0; i < length; ++i) {
        int source = reversed ? m - i : m + i;
        if (source < first) {
            source += length;
        } else if (source > last) {
            source -= length;
        }
        scene.outlineX[slot][first + i] = oldX[source];
        scene.outlineY[slot][first + i] = oldY[source];
    }
}

void normaliseContour(int slot, int first, int last) {
    const int m = startPoint(slot, first, last);
    const bool reversed = runsCounterClockwise(slot, first, last, m);
    if (reversed || m != first) {
        rewriteContour(slot, first, last, m, reversed);
    }
}

} // namespace

void normaliseContours(int slot) {
    const int n = usablePointCount(slot);
    const int contours = usableContourCount(slot);
    for (int c = 1; c <= contours; ++c) {
        const int32_t first = scene.contourFirst[slot][c];
        const int32_t last = scene.contourLast[slot][c];
        // A contour whose first point number exceeds its last is left as it is.
        if (contourWithinSlot(slot, c, n) && first <= last) {
            normaliseContour(slot, first, last);
        }
    }
}
