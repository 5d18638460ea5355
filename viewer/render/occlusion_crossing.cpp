// Where an edge of the reference face and an edge of the candidate face cross
// on the screen, which of the two is nearer the viewer. Screen coordinates are
// compared after rounding to 13 significant digits and depths after rounding
// to 12, so that the answer does not hang on the last bits of a double.
//
// Every counted crossing is decided by the depth comparison alone: there is no
// shortcut that answers from the heights of the edges' end points before the
// depths are compared.

#include "viewer/render/occlusion_geometry.h"
#include "viewer/render/round_digits.h"

namespace {

constexpr int screenDigits = 13;
constexpr int depthDigits = 12;

// An edge with its end points as projected (for the depths) and its screen
// coordinates rounded (for the crossing).
struct Edge {
    double x1, y1, x2, y2;
    bool vertical;
    double slope;
    double offset;
    // The edge's depth along x (along y when vertical): depthBase +
    // depthSlope × coordinate, from the unrounded end points.
    double depthBase;
    double depthSlope;
};

Edge makeEdge(const FaceCorner& from, const FaceCorner& to) {
    Edge edge;
    edge.x1 = from.screenX;
    edge.y1 = from.screenY;
    edge.x2 = to.screenX;
    edge.y2 = to.screenY;
    edge.vertical = edge.x1 == edge.x2;
    edge.slope = 0.0;
    edge.offset = 0.0;
    if (!edge.vertical) {
        edge.slope = (edge.y2 - edge.y1) / (edge.x2 - edge.x1);
        edge.offset = edge.y1 - edge.slope * edge.x1;
    }
    const double start = edge.vertical ? from.y : from.x;
    const double run = edge.vertical ? to.y - from.y : to.x - from.x;
    edge.depthSlope = run == 0.0 ? 0.0 : (to.z - from.z) / run;
    edge.depthBase = from.z - edge.depthSlope * start;
    return edge;
}

// Both values strictly on the same side of both end values.
bool bothBeyond(double f1, double f2, double e1, double e2) {
    const bool greater = f1 > e1 && f1 > e2 && f2 > e1 && f2 > e2;
    const bool less = f1 < e1 && f1 < e2 && f2 < e1 && f2 < e2;
    return greater || less;
}

// One edge's rectangle lies wholly to one side of the other's.
bool rectanglesApart(const Edge& e, const Edge& f) {
    return bothBeyond(f.x1, f.x2, e.x1, e.x2) || bothBeyond(f.y1, f.y2, e.y1, e.y2);
}

bool outside(double value, double end1, double end2) {
    return (value > end1 && value > end2) || (value < end1 && value < end2);
}

double magnitude(double value) {
    return value < 0.0 ? -value : value;
}

// A coordinate of a crossing point, rounded only once its rounded value is
// needed.
struct CrossingCoordinate {
    double raw;
    double rounded;
    bool known;

    double value() {
        if (!known) {
            rounded = roundToDigits(raw, screenDigits);
            known = true;
        }
        return rounded;
    }
};

CrossingCoordinate alreadyRounded(double value) {
    return {value, value, true};
}

// Whether the rounded coordinate lies strictly outside the range of two end
// values, which are rounded values themselves. Rounding never reverses an
// order and leaves rounded values as they are, so a coordinate within the
// range stays within it, and one beyond it by far more than rounding can move
// a value stays beyond; only coordinates at the border are rounded to decide.
bool outsideWhenRounded(CrossingCoordinate& c, double end1, double end2) {
    const double low = end1 < end2 ? end1 : end2;
    const double high = end1 < end2 ? end2 : end1;
    if (!c.known && low <= high) {
        if (c.raw >= low && c.raw <= high) {
            return false;
        }
        const double margin = 1e-11 * (magnitude(c.raw) + magnitude(low) + magnitude(high));
        if (low - c.raw > margin || c.raw - high > margin) {
            return true;
        }
    }
    return outside(c.value(), end1, end2);
}

// The crossing lies inside or on the border of the edge's rectangle.
bool withinEdgeRectangle(const Edge& edge, CrossingCoordinate& x, CrossingCoordinate& y) {
    return !outsideWhenRounded(x, edge.x1, edge.x2) && !outsideWhenRounded(y, edge.y1, edge.y2);
}

// The crossing point of the two edges' lines, before rounding; false for two
// vertical edges, which never cross. Parallel sloped edges are taken to cross
// at x = 0.
bool crossingPoint(const Edge& e, const Edge& f, CrossingCoordinate& x, CrossingCoordinate& y) {
    if (e.vertical && f.vertical) {
        return false;
    }
    if (e.vertical) {
        x = alreadyRounded(e.x1);
        y = {f.slope * x.raw + f.offset, 0.0, false};
    } else if (f.vertical) {
        x = alreadyRounded(f.x1);
        y = {e.slope * x.raw + e.offset, 0.0, false};
    } else {
        x = {e.slope == f.slope ? 0.0 : (e.offset - f.offset) / (f.slope - e.slope), 0.0, false};
        y = {e.slope * x.raw + e.offset, 0.0, false};
    }
    return true;
}

// Whether depth f is less than depth e once both are rounded to 12 digits.
// Rounding never reverses an order, so f not below e stays not below, and f
// below e by far more than the rounding can move either stays below; only
// depths closer than that are rounded and compared.
bool nearerAfterRounding(double depthF, double depthE) {
    if (!(depthF < depthE)) {
        return false;
    }
    const double scale = (depthE < 0.0 ? -depthE : depthE) + (depthF < 0.0 ? -depthF : depthF);
    if (depthE - depthF > 1e-10 * scale) {
        return true;
    }
    return roundToDigits(depthF, depthDigits) < roundToDigits(depthE, depthDigits);
}

// The depth of an edge at a crossing coordinate that may not be rounded yet,
// with a bound on how far the depth at the rounded coordinate can lie from
// it: rounding to 13 digits moves a coordinate by less than a part in 10^12.
struct DepthEstimate {
    double depth;
    double error;
};

DepthEstimate estimateDepth(const Edge& edge, const CrossingCoordinate& c) {
    if (c.known) {
        return {edge.depthBase + edge.depthSlope * c.rounded, 0.0};
    }
    const double along = edge.depthSlope * c.raw;
    return {edge.depthBase + along, 1e-11 * (magnitude(edge.depthBase) + magnitude(along))};
}

// Whether the candidate's edge f is nearer than the reference's edge e at the
// crossing. Where the depths at the unrounded crossing differ by more than
// rounding the crossing and the depths could change, they decide; otherwise
// the crossing is rounded and the depths are compared as defined.
bool nearerAtCrossing(const Edge& e, const Edge& f, CrossingCoordinate& x, CrossingCoordinate& y) {
    CrossingCoordinate& alongE = e.vertical ? y : x;
    CrossingCoordinate& alongF = f.vertical ? y : x;
    const DepthEstimate depthE = estimateDepth(e, alongE);
    const DepthEstimate depthF = estimateDepth(f, alongF);
    if (depthF.depth - depthF.error > depthE.depth + depthE.error) {
        return false;
    }
    const double scale =
        magnitude(depthE.depth) + magnitude(depthF.depth) + depthE.error + depthF.error;
    if ((depthE.depth - depthE.error) - (depthF.depth + depthF.error) > 1e-10 * scale) {
        return true;
    }
    const double exactE = e.depthBase + e.depthSlope * alongE.value();
    const double exactF = f.depthBase + f.depthSlope * alongF.value();
    return nearerAfterRounding(exactF, exactE);
}

bool candidateNearer(const Edge& e, const Edge& f) {
    if (rectanglesApart(e, f)) {
        return false;
    }
    CrossingCoordinate x = {};
    CrossingCoordinate y = {};
    if (!crossingPoint(e, f, x, y)) {
        return false;
    }
    if (!withinEdgeRectangle(e, x, y) || !withinEdgeRectangle(f, x, y)) {
        return false;
    }
    return nearerAtCrossing(e, f, x, y);
}

void makeEdges(const FaceCorners& face, Edge (&edges)[4]) {
    for (int i = 0; i < 4; ++i) {
        edges[i] = makeEdge(face.corner[i], face.corner[(i + 1) % 4]);
    }
}

} // namespace

bool candidateNearerAtCrossing(const FaceCorners& reference, const FaceCorners& candidate) {
    Edge referenceEdges[4];
    Edge candidateEdges[4];
    makeEdges(reference, referenceEdges);
    makeEdges(candidate, candidateEdges);
    for (const Edge& e : referenceEdges) {
        for (const Edge& f : candidateEdges) {
            if (candidateNearer(e, f)) {
                return true;
            }
        }
    }
    return false;
}
