// Exact tests on points with integer coordinates (y upwards), in 64-bit
// arithmetic so that any two 32-bit coordinates can be compared: the turn of
// three points, whether two segments meet, whether a point lies inside a
// closed line. The shape rules are stated with them, and whatever makes
// shapes for the rules uses the same ones.
#pragma once

#include <cstdint>

struct PlanePoint {
    int64_t x;
    int64_t y;
};

// The turn value of a, b, c: positive for a counter-clockwise turn, zero when
// the three points lie on one line.
inline int64_t turnValue(PlanePoint a, PlanePoint b, PlanePoint c) {
    return (b.x - a.x) * (c.y - b.y) - (c.x - b.x) * (b.y - a.y);
}

// Whether the closed segments ab and cd have any point in common.
bool segmentsMeet(PlanePoint a, PlanePoint b, PlanePoint c, PlanePoint d);

// Whether p lies inside the closed line of the points at(0) to at(n - 1), p
// being on none of its edges: a ray from p to the right crosses the line an
// odd number of times. Each edge counts when it spans p's height (one end
// above, the other not) and meets the ray to the right of p.
template <class PointAt> bool pointInsideLine(PlanePoint p, int n, PointAt at) {
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        PlanePoint a = at(i);
        PlanePoint b = at(i + 1 == n ? 0 : i + 1);
        if ((a.y > p.y) == (b.y > p.y)) {
            continue;
        }
        int64_t side = (p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x);
        if ((b.y > a.y) ? side < 0 : side > 0) {
            inside = !inside;
        }
    }
    return inside;
}
