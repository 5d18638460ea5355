// The union by the edges' arrangement: every edge is cut where another one
// crosses or touches it; a piece is kept when the fill differs on its two
// sides (judged by the winding number just beside its middle), turned so
// that the filled side lies on its left, and the pieces kept are joined end
// to end into contours. Points closer than a millionth of the outline's
// extent are taken as one, so that pieces meet where their edges met.
#include "editor/font/outline_union.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

constexpr double pi = 3.14159265358979323846;

struct Edge {
    OutlinePoint from;
    OutlinePoint to;
};

std::vector<Edge> edgesOf(const std::vector<Ring>& rings) {
    std::vector<Edge> edges;
    for (const Ring& ring : rings) {
        for (size_t i = 0; i < ring.size(); ++i) {
            const OutlinePoint& a = ring[i];
            const OutlinePoint& b = ring[(i + 1) % ring.size()];
            if (a.x != b.x || a.y != b.y) {
                edges.push_back({a, b});
            }
        }
    }
    return edges;
}

double extentOf(const std::vector<Edge>& edges) {
    double reach = 1;
    for (const Edge& e : edges) {
        reach = std::max({reach, std::abs(e.from.x), std::abs(e.from.y)});
    }
    return reach;
}

double cross(OutlinePoint o, OutlinePoint a, OutlinePoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Where along edge `e` (0 to 1) the other edge meets it: crossings, the
// ends of the other edge lying on it, and, for edges on one line, the ends
// of their overlap.
void meetings(const Edge& e, const Edge& other, double snap, std::vector<double>& at) {
    OutlinePoint d{e.to.x - e.from.x, e.to.y - e.from.y};
    double length2 = d.x * d.x + d.y * d.y;
    auto along = [&](OutlinePoint p) {
        return ((p.x - e.from.x) * d.x + (p.y - e.from.y) * d.y) / length2;
    };
    auto distance = [&](OutlinePoint p) {
        return std::abs(cross(e.from, e.to, p)) / std::sqrt(length2);
    };
    for (OutlinePoint p : {other.from, other.to}) {
        double t = along(p);
        if (t > 0 && t < 1 && distance(p) <= snap) {
            at.push_back(t);
        }
    }
    double c1 = cross(e.from, e.to, other.from);
    double c2 = cross(e.from, e.to, other.to);
    double c3 = cross(other.from, other.to, e.from);
    double c4 = cross(other.from, other.to, e.to);
    if (((c1 > 0 && c2 < 0) || (c1 < 0 && c2 > 0)) && ((c3 > 0 && c4 < 0) || (c3 < 0 && c4 > 0))) {
        double t = c3 / (c3 - c4);
        if (t > 0 && t < 1) {
            at.push_back(t);
        }
    }
}

bool boxesApart(const Edge& a, const Edge& b, double snap) {
    return std::max(a.from.x, a.to.x) + snap < std::min(b.from.x, b.to.x) ||
           std::max(b.from.x, b.to.x) + snap < std::min(a.from.x, a.to.x) ||
           std::max(a.from.y, a.to.y) + snap < std::min(b.from.y, b.to.y) ||
           std::max(b.from.y, b.to.y) + snap < std::min(a.from.y, a.to.y);
}

// Every edge cut at the points where others meet it.
std::vector<Edge> pieces(const std::vector<Edge>& edges, double snap) {
    std::vector<Edge> cut;
    for (size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        std::vector<double> at;
        for (size_t j = 0; j < edges.size(); ++j) {
            if (j != i && !boxesApart(e, edges[j], snap)) {
                meetings(e, edges[j], snap, at);
            }
        }
        std::sort(at.begin(), at.end());
        std::vector<Edge> own;
        OutlinePoint from = e.from;
        for (double t : at) {
            OutlinePoint p{e.from.x + (e.to.x - e.from.x) * t, e.from.y + (e.to.y - e.from.y) * t};
            if (std::hypot(p.x - from.x, p.y - from.y) > snap) {
                own.push_back({from, p});
                from = p;
            }
        }
        // The last piece ends at the edge's own end, which the next edge
        // starts from.
        if (own.empty() || std::hypot(e.to.x - from.x, e.to.y - from.y) > snap) {
            own.push_back({from, e.to});
        } else {
            own.back().to = e.to;
        }
        cut.insert(cut.end(), own.begin(), own.end());
    }
    return cut;
}

// The winding number of the original edges around a point (nonzero: filled).
int windingAt(const std::vector<Edge>& edges, OutlinePoint p) {
    int winding = 0;
    for (const Edge& e : edges) {
        if (e.from.y <= p.y) {
            if (e.to.y > p.y && cross(e.from, e.to, p) > 0) {
                ++winding;
            }
        } else if (e.to.y <= p.y && cross(e.from, e.to, p) < 0) {
            --winding;
        }
    }
    return winding;
}

struct Key {
    long long x, y;
    bool operator<(const Key& other) const { return x != other.x ? x < other.x : y < other.y; }
};

Key keyOf(OutlinePoint p, double snap) {
    return {std::llround(p.x / snap), std::llround(p.y / snap)};
}

// The pieces of the boundary, the filled side on their left, each once.
std::vector<Edge> boundary(const std::vector<Edge>& edges, const std::vector<Edge>& cut,
                           double snap) {
    std::vector<Edge> kept;
    std::map<std::pair<Key, Key>, bool> seen;
    for (const Edge& piece : cut) {
        OutlinePoint d{piece.to.x - piece.from.x, piece.to.y - piece.from.y};
        double length = std::hypot(d.x, d.y);
        if (length <= snap) {
            continue;
        }
        double offset = std::min(snap * 4, length / 4);
        OutlinePoint middle{(piece.from.x + piece.to.x) / 2, (piece.from.y + piece.to.y) / 2};
        OutlinePoint left{middle.x - d.y / length * offset, middle.y + d.x / length * offset};
        OutlinePoint right{middle.x + d.y / length * offset, middle.y - d.x / length * offset};
        bool leftFilled = windingAt(edges, left) != 0;
        bool rightFilled = windingAt(edges, right) != 0;
        if (leftFilled == rightFilled) {
            continue;
        }
        Edge oriented = leftFilled ? piece : Edge{piece.to, piece.from};
        auto key = std::make_pair(keyOf(oriented.from, snap), keyOf(oriented.to, snap));
        if (!seen[key]) {
            seen[key] = true;
            kept.push_back(oriented);
        }
    }
    return kept;
}

double angleOf(const Edge& e) {
    return std::atan2(e.to.y - e.from.y, e.to.x - e.from.x);
}

// The pieces joined end to end. Where several pieces leave one point (two
// contours touching there), the one that turns furthest to the left, round
// the filled side, is taken, so that the contours keep apart.
std::vector<Ring> joined(const std::vector<Edge>& kept, double snap) {
    std::multimap<Key, size_t> leaving;
    for (size_t i = 0; i < kept.size(); ++i) {
        leaving.emplace(keyOf(kept[i].from, snap), i);
    }
    std::vector<bool> used(kept.size(), false);
    std::vector<Ring> rings;
    for (size_t first = 0; first < kept.size(); ++first) {
        if (used[first]) {
            continue;
        }
        Ring ring;
        size_t at = first;
        for (size_t steps = 0; steps <= kept.size(); ++steps) {
            used[at] = true;
            ring.push_back(kept[at].from);
            Key end = keyOf(kept[at].to, snap);
            if (end.x == keyOf(kept[first].from, snap).x &&
                end.y == keyOf(kept[first].from, snap).y) {
                break;
            }
            double incoming = angleOf(kept[at]);
            size_t next = kept.size();
            double bestTurn = -10;
            auto [begin, stop] = leaving.equal_range(end);
            for (auto it = begin; it != stop; ++it) {
                if (used[it->second]) {
                    continue;
                }
                double turn = angleOf(kept[it->second]) - incoming;
                while (turn <= -pi) {
                    turn += 2 * pi;
                }
                while (turn > pi) {
                    turn -= 2 * pi;
                }
                if (turn > bestTurn) {
                    bestTurn = turn;
                    next = it->second;
                }
            }
            if (next == kept.size()) {
                ring.clear(); // an open chain: no contour
                break;
            }
            at = next;
        }
        if (ring.size() >= 3) {
            rings.push_back(ring);
        }
    }
    return rings;
}

// Points on a straight line through their neighbours are left out.
Ring withoutStraightPoints(const Ring& ring, double snap) {
    Ring kept;
    for (size_t i = 0; i < ring.size(); ++i) {
        const OutlinePoint& a = ring[(i + ring.size() - 1) % ring.size()];
        const OutlinePoint& b = ring[i];
        const OutlinePoint& c = ring[(i + 1) % ring.size()];
        double span = std::hypot(c.x - a.x, c.y - a.y);
        if (span > 0 && std::abs(cross(a, b, c)) / span <= snap / 8) {
            continue;
        }
        kept.push_back(b);
    }
    return kept;
}

} // namespace

std::vector<Ring> unitedRings(const std::vector<Ring>& rings) {
    std::vector<Edge> edges = edgesOf(rings);
    if (edges.empty()) {
        return {};
    }
    double snap = extentOf(edges) * 1e-6;
    std::vector<Ring> united;
    for (const Ring& ring : joined(boundary(edges, pieces(edges, snap), snap), snap)) {
        Ring simple = withoutStraightPoints(ring, snap);
        if (simple.size() >= 3 && std::abs(doubledArea(simple)) > snap * snap) {
            united.push_back(simple);
        }
    }
    return united;
}
