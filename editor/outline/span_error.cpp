#include "editor/outline/span_error.h"

#include <cmath>

namespace {

// Walks a path in the edge's own coordinates: u along the edge, v across it
// (both scaled by the edge's length). Between two crossings of the line v
// = 0 the path and the line enclose one piece, whose area is the integral
// of v du.
struct PieceSum {
    OutlinePoint from;
    double dx, dy;
    double lastU = 0, lastV = 0;
    double piece = 0;
    double total = 0;

    void to(OutlinePoint p) {
        double px = p.x - from.x, py = p.y - from.y;
        double u = px * dx + py * dy;
        double v = dx * py - dy * px;
        if ((lastV < 0 && v > 0) || (lastV > 0 && v < 0)) {
            double crossU = lastU + (u - lastU) * (lastV / (lastV - v));
            piece += lastV / 2 * (crossU - lastU);
            total += std::abs(piece);
            piece = v / 2 * (u - crossU);
        } else {
            piece += (lastV + v) / 2 * (u - lastU);
        }
        if (v == 0) { // on the line: a piece ends here, even if the path goes on beyond it
            total += std::abs(piece);
            piece = 0;
        }
        lastU = u;
        lastV = v;
    }
    double finish() { return total + std::abs(piece); }
};

// An edge without length: the path's own area, as a closed ring.
double loopArea(OutlinePoint from, const Ring& ring, int first, int count) {
    int n = static_cast<int>(ring.size());
    double sum = 0;
    OutlinePoint last = from;
    for (int k = 0; k < count; ++k) {
        OutlinePoint p = ring[(first + k) % n];
        sum += last.x * p.y - p.x * last.y;
        last = p;
    }
    sum += last.x * from.y - from.x * last.y;
    return std::abs(sum) / 2;
}

} // namespace

double spanError(OutlinePoint from, OutlinePoint to, const Ring& ring, int first, int count) {
    double dx = to.x - from.x, dy = to.y - from.y;
    double length2 = dx * dx + dy * dy;
    if (length2 == 0) {
        return loopArea(from, ring, first, count);
    }
    int n = static_cast<int>(ring.size());
    PieceSum sum{from, dx, dy};
    for (int k = 0; k < count; ++k) {
        sum.to(ring[(first + k) % n]);
    }
    sum.to(to);
    return sum.finish() / length2;
}
