#include "viewer/shapes/plane_geometry.h"

namespace {

int sign(int64_t v) {
    return (v > 0) - (v < 0);
}

// Whether p, known to lie on the line through a and b, lies on the segment.
bool withinBox(PlanePoint a, PlanePoint b, PlanePoint p) {
    return (p.x >= a.x || p.x >= b.x) && (p.x <= a.x || p.x <= b.x) && (p.y >= a.y || p.y >= b.y) &&
           (p.y <= a.y || p.y <= b.y);
}

} // namespace

bool segmentsMeet(PlanePoint a, PlanePoint b, PlanePoint c, PlanePoint d) {
    int abc = sign(turnValue(a, b, c));
    int abd = sign(turnValue(a, b, d));
    int cda = sign(turnValue(c, d, a));
    int cdb = sign(turnValue(c, d, b));
    if (abc * abd < 0 && cda * cdb < 0) {
        return true;
    }
    return (abc == 0 && withinBox(a, b, c)) || (abd == 0 && withinBox(a, b, d)) ||
           (cda == 0 && withinBox(c, d, a)) || (cdb == 0 && withinBox(c, d, b));
}
