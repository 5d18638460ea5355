#include "editor/outline/island_slit.h"

#include "editor/outline/figure_plan.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// At most this many windows are opened: a glyph with more nested figures
// than this is beyond what 45 points can show anyway.
constexpr int maxSlits = 12;

// A slit runs between two walls on the lines `across` = k and k + 1: x for a
// slit that runs up or down, y for one that runs left or right.
struct Axis {
    bool vertical;
    double across(OutlinePoint p) const { return vertical ? p.x : p.y; }
    double along(OutlinePoint p) const { return vertical ? p.y : p.x; }
};

// Where a ring's edge crosses a wall's line.
struct Crossing {
    double along;
    int ring;
    int edge; // from point `edge` to the next
    double t; // how far along the edge
    OutlinePoint at;
};

std::vector<Crossing> crossingsOf(const std::vector<Ring>& rings, Axis axis, double line) {
    std::vector<Crossing> found;
    for (int r = 0; r < static_cast<int>(rings.size()); ++r) {
        const Ring& ring = rings[r];
        int n = static_cast<int>(ring.size());
        for (int i = 0; i < n; ++i) {
            OutlinePoint a = ring[i], b = ring[(i + 1) % n];
            double ca = axis.across(a), cb = axis.across(b);
            if ((ca < line) == (cb < line)) {
                continue;
            }
            double t = (line - ca) / (cb - ca);
            OutlinePoint at{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            // Exactly on the line, whatever the rounding of t.
            (axis.vertical ? at.x : at.y) = line;
            found.push_back({axis.along(at), r, i, t, at});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Crossing& a, const Crossing& b) { return a.along < b.along; });
    return found;
}

// On one wall: the window's last crossing in the slit's direction and the
// crossing after it, which must be the outer figure's.
struct WallCut {
    Crossing window;
    Crossing outer;
};

std::optional<WallCut> cutOnWall(const std::vector<Crossing>& line, int outer, int window,
                                 int direction) {
    int n = static_cast<int>(line.size());
    int last = -1;
    for (int i = 0; i < n; ++i) {
        if (line[i].ring == window && (last < 0 || direction > 0)) {
            last = i;
        }
    }
    if (last < 0) {
        return std::nullopt;
    }
    int beyond = last + direction;
    if (beyond < 0 || beyond >= n || line[beyond].ring != outer) {
        return std::nullopt;
    }
    return WallCut{line[last], line[beyond]};
}

struct Slit {
    Axis axis;
    double low;      // the walls' lines: low and low + 1
    WallCut lowCut;  // on the line `low`
    WallCut highCut; // on the line `low + 1`
    double thickness;
    double offCentre;
};

// No point of another ring lies between the walls where the slit runs.
bool slitClear(const std::vector<Ring>& rings, int outer, int window, const Slit& s) {
    double from = std::min({s.lowCut.window.along, s.lowCut.outer.along, s.highCut.window.along,
                            s.highCut.outer.along});
    double to = std::max({s.lowCut.window.along, s.lowCut.outer.along, s.highCut.window.along,
                          s.highCut.outer.along});
    for (int r = 0; r < static_cast<int>(rings.size()); ++r) {
        if (r == outer || r == window) {
            continue;
        }
        for (OutlinePoint p : rings[r]) {
            double a = s.axis.across(p), b = s.axis.along(p);
            if (a >= s.low && a <= s.low + 1 && b >= from && b <= to) {
                return false;
            }
        }
    }
    return true;
}

// The slit through the thinnest wall around the window; among equally thin
// ones the one nearest the window's middle, then downwards, upwards, left,
// right.
std::optional<Slit> bestSlit(const std::vector<Ring>& rings, int outer, int window) {
    std::optional<Slit> best;
    for (bool vertical : {true, false}) {
        Axis axis{vertical};
        double lo = INFINITY, hi = -INFINITY;
        for (OutlinePoint p : rings[window]) {
            lo = std::min(lo, axis.across(p));
            hi = std::max(hi, axis.across(p));
        }
        double middle = (lo + hi) / 2;
        for (double k = std::ceil(lo); k + 1 <= std::floor(hi); k += 1) {
            std::vector<Crossing> lowLine = crossingsOf(rings, axis, k);
            std::vector<Crossing> highLine = crossingsOf(rings, axis, k + 1);
            for (int direction : {-1, 1}) {
                auto lowCut = cutOnWall(lowLine, outer, window, direction);
                auto highCut = cutOnWall(highLine, outer, window, direction);
                if (!lowCut || !highCut) {
                    continue;
                }
                double thickness = std::max(std::abs(lowCut->window.along - lowCut->outer.along),
                                            std::abs(highCut->window.along - highCut->outer.along));
                Slit s{axis, k, *lowCut, *highCut, thickness, std::abs(k + 0.5 - middle)};
                if (!slitClear(rings, outer, window, s)) {
                    continue;
                }
                if (!best || s.thickness < best->thickness ||
                    (s.thickness == best->thickness && s.offCentre < best->offCentre)) {
                    best = s;
                }
            }
        }
    }
    return best;
}

// The points of a ring from crossing p to crossing q, forwards or
// backwards, both crossings included.
Ring arc(const Ring& ring, const Crossing& p, const Crossing& q, bool forwards) {
    int n = static_cast<int>(ring.size());
    Ring points{p.at};
    if (forwards) {
        int count = (q.edge - p.edge + n) % n;
        if (count == 0 && q.t < p.t) {
            count = n;
        }
        for (int k = 1; k <= count; ++k) {
            points.push_back(ring[(p.edge + k) % n]);
        }
    } else {
        int count = (p.edge - q.edge + n) % n;
        if (count == 0 && q.t > p.t) {
            count = n;
        }
        for (int k = 0; k < count; ++k) {
            points.push_back(ring[(p.edge - k + n) % n]);
        }
    }
    points.push_back(q.at);
    return points;
}

// Of the two ways round from p to q, the one that does not run through the
// slit: it reaches further from the slit's middle.
Ring farArc(const Ring& ring, const Crossing& p, const Crossing& q, const Slit& s) {
    double middle = s.low + 0.5;
    auto reach = [&](const Ring& points) {
        double most = 0;
        for (OutlinePoint point : points) {
            most = std::max(most, std::abs(s.axis.across(point) - middle));
        }
        return most;
    };
    Ring forwards = arc(ring, p, q, true);
    Ring backwards = arc(ring, p, q, false);
    return reach(forwards) >= reach(backwards) ? forwards : backwards;
}

// Round the outer figure from the high wall to the low one, into the slit,
// round the window from the low wall to the high one, and out again.
Ring joinThroughSlit(const Ring& outer, const Ring& window, const Slit& s) {
    Ring joined = farArc(outer, s.highCut.outer, s.lowCut.outer, s);
    Ring inner = farArc(window, s.lowCut.window, s.highCut.window, s);
    joined.insert(joined.end(), inner.begin(), inner.end());
    Ring tidy;
    for (OutlinePoint p : joined) {
        if (tidy.empty() || !(tidy.back() == p)) {
            tidy.push_back(p);
        }
    }
    while (tidy.size() > 1 && tidy.back() == tidy.front()) {
        tidy.pop_back();
    }
    return tidy;
}

// A window directly inside an outer figure that has figures inside it, and
// is not yet known to give no way out; -1 for none.
int windowWithIslands(const std::vector<int>& parents, const std::vector<bool>& closed) {
    int count = static_cast<int>(parents.size());
    for (int w = 0; w < count; ++w) {
        if (closed[w] || parents[w] < 0 || parents[parents[w]] >= 0) {
            continue;
        }
        for (int r = 0; r < count; ++r) {
            if (parents[r] == w) {
                return w;
            }
        }
    }
    return -1;
}

} // namespace

std::vector<Ring> openIslandWindows(std::vector<Ring> rings) {
    std::vector<bool> closed(rings.size(), false);
    for (int slits = 0; slits < maxSlits;) {
        std::vector<int> parents = ringParents(rings);
        int window = windowWithIslands(parents, closed);
        if (window < 0) {
            break;
        }
        int outer = parents[window];
        std::optional<Slit> slit = bestSlit(rings, outer, window);
        if (!slit) {
            closed[window] = true;
            continue;
        }
        rings[outer] = joinThroughSlit(rings[outer], rings[window], *slit);
        rings[window].clear();
        ++slits;
    }
    return rings;
}
