#include "editor/outline/ring_crossing.h"

#include <algorithm>

namespace {

struct Edge {
    OutlinePoint a, b;
    int ring;
    int index; // the edge from point `index` to the next
    int ringSize;
    double left() const { return std::min(a.x, b.x); }
    double right() const { return std::max(a.x, b.x); }
    double bottom() const { return std::min(a.y, b.y); }
    double top() const { return std::max(a.y, b.y); }
};

int side(OutlinePoint p, OutlinePoint q, OutlinePoint r) {
    double v = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    return (v > 0) - (v < 0);
}

bool onSegment(OutlinePoint p, OutlinePoint q, OutlinePoint r) {
    return r.x >= std::min(p.x, q.x) && r.x <= std::max(p.x, q.x) && r.y >= std::min(p.y, q.y) &&
           r.y <= std::max(p.y, q.y);
}

bool meet(const Edge& e, const Edge& f) {
    int s1 = side(e.a, e.b, f.a), s2 = side(e.a, e.b, f.b);
    int s3 = side(f.a, f.b, e.a), s4 = side(f.a, f.b, e.b);
    if (s1 * s2 < 0 && s3 * s4 < 0) {
        return true;
    }
    return (s1 == 0 && onSegment(e.a, e.b, f.a)) || (s2 == 0 && onSegment(e.a, e.b, f.b)) ||
           (s3 == 0 && onSegment(f.a, f.b, e.a)) || (s4 == 0 && onSegment(f.a, f.b, e.b));
}

// Edges that follow each other in a ring share their joining point.
bool neighbours(const Edge& e, const Edge& f) {
    if (e.ring != f.ring) {
        return false;
    }
    int n = e.ringSize;
    return (e.index + 1) % n == f.index || (f.index + 1) % n == e.index;
}

// Neighbours must not fold back onto each other either.
bool foldBack(const Edge& e, const Edge& f) {
    const Edge& first = (e.index + 1) % e.ringSize == f.index ? e : f;
    const Edge& second = &first == &e ? f : e;
    if (side(first.a, first.b, second.b) != 0) {
        return false;
    }
    // On one line: they overlap when the second runs back along the first.
    double dx = first.b.x - first.a.x, dy = first.b.y - first.a.y;
    return dx * (second.b.x - second.a.x) + dy * (second.b.y - second.a.y) < 0;
}

} // namespace

bool ringsCross(const std::vector<Ring>& rings) {
    std::vector<Edge> edges;
    for (int r = 0; r < static_cast<int>(rings.size()); ++r) {
        int n = static_cast<int>(rings[r].size());
        for (int i = 0; i < n; ++i) {
            edges.push_back({rings[r][i], rings[r][(i + 1) % n], r, i, n});
        }
    }
    // A sweep from left to right: each edge is tested against the edges
    // still open at its left end.
    std::sort(edges.begin(), edges.end(),
              [](const Edge& e, const Edge& f) { return e.left() < f.left(); });
    std::vector<const Edge*> open;
    for (const Edge& e : edges) {
        std::erase_if(open, [&](const Edge* f) { return f->right() < e.left(); });
        for (const Edge* f : open) {
            if (f->top() < e.bottom() || f->bottom() > e.top()) {
                continue;
            }
            if (neighbours(e, *f) ? foldBack(e, *f) : meet(e, *f)) {
                return true;
            }
        }
        open.push_back(&e);
    }
    return false;
}
