/*
 * Sweeps upwards over the edges of two sets of rings and adds up the area of each set and of their
 * common part. regionOverlap turns the rings into upward edges and walks the distinct corner
 * heights, keeping a list of the edges that span the current strip. Sweep::slab cuts each strip
 * where edges cross, and Sweep::band adds the trapezoids to the running `areas`. The active list
 * points into the `edges` vector, which must therefore not grow or be reordered once the sweep has
 * begun.
 */
#include "editor/outline/region_overlap.h"

#include <algorithm>

namespace {

// An edge that is not level, from its lower end (x0, y0) to its upper end.
struct Edge {
    double x0, y0, x1, y1;
    int region;  // 0 or 1
    int winding; // +1 where the ring runs upwards, -1 downwards
    double xAt(double y) const {
        // At its ends an edge gives its exact corner, not an interpolated value, so edges that
        // share a corner agree there and rounding cannot make slab see a crossing.
        if (y <= y0) {
            return x0;
        }
        if (y >= y1) {
            return x1;
        }
        return x0 + (x1 - x0) * ((y - y0) / (y1 - y0));
    }
};

void addEdges(std::vector<Edge>& edges, const std::vector<Ring>& rings, int region) {
    for (const Ring& ring : rings) {
        size_t n = ring.size();
        for (size_t i = 0; i < n; ++i) {
            OutlinePoint a = ring[i];
            OutlinePoint b = ring[(i + 1) % n];
            // Level edges are left out, since they have no height and so bound no trapezoid at the
            // side.
            if (a.y < b.y) {
                edges.push_back({a.x, a.y, b.x, b.y, region, 1});
            } else if (a.y > b.y) {
                edges.push_back({b.x, b.y, a.x, a.y, region, -1});
            }
        }
    }
}

// A winding of 2 is inside by NonZero but outside by EvenOdd; -1 is inside by both.
bool inside(int winding, FillRule rule) {
    return rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
}

struct Sweep {
    FillRule rules[2];
    RegionOverlap areas;
    std::vector<const Edge*> order;

    // A band from `low` to `high` that no two edges cross inside: the
    // regions are trapezoids between neighbouring edges.
    void band(const std::vector<const Edge*>& active, double low, double high) {
        // Several pairs crossing at one height leave equal cuts, and so bands without height.
        if (high <= low) {
            return;
        }
        double middle = (low + high) / 2;
        order = active;
        // Edges may meet at `low` or `high`, so they are ordered by the middle. Edges that
        // coincide may come in either order, as the gap between them has no width.
        std::sort(order.begin(), order.end(), [middle](const Edge* a, const Edge* b) {
            return a->xAt(middle) < b->xAt(middle);
        });
        int winding[2] = {0, 0};
        double height = high - low;
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            // Once edge i is passed, the windings hold for the gap up to edge i + 1.
            winding[order[i]->region] += order[i]->winding;
            bool in0 = inside(winding[0], rules[0]);
            bool in1 = inside(winding[1], rules[1]);
            if (!in0 && !in1) {
                continue;
            }
            const Edge* left = order[i];
            const Edge* right = order[i + 1];
            // The sum of the lower and upper widths: 4 and 2 over a height of 3 give 6 * 3 / 2 =
            // 9.
            double width =
                (right->xAt(low) - left->xAt(low)) + (right->xAt(high) - left->xAt(high));
            double area = width * height / 2;
            areas.first += in0 ? area : 0;
            areas.second += in1 ? area : 0;
            areas.both += in0 && in1 ? area : 0;
        }
    }

    // A band between two corner heights: cut further where edges cross.
    void slab(const std::vector<const Edge*>& active, double low, double high) {
        std::vector<double> cuts{low, high};
        for (size_t i = 0; i < active.size(); ++i) {
            for (size_t j = i + 1; j < active.size(); ++j) {
                double below = active[i]->xAt(low) - active[j]->xAt(low);
                double above = active[i]->xAt(high) - active[j]->xAt(high);
                // The gap between two edges changes linearly, so opposite signs mean one crossing.
                // From -2 at height 0 to 3 at height 10 it lies at 10 * (-2 / -5) = 4. Edges that
                // only meet at an end give 0 there and need no cut.
                if ((below < 0 && above > 0) || (below > 0 && above < 0)) {
                    cuts.push_back(low + (high - low) * (below / (below - above)));
                }
            }
        }
        std::sort(cuts.begin(), cuts.end());
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            band(active, cuts[k], cuts[k + 1]);
        }
    }
};

} // namespace

// The areas are sums of trapezoids, so rounding can leave the common area a
// hair below 0 (regions that only touch) or above the union; the ratio is
// kept within 0 and 1.
double RegionOverlap::intersectionOverUnion() const {
    double united = first + second - both;
    return united > 0 ? std::clamp(both / united, 0.0, 1.0) : 0;
}

RegionOverlap regionOverlap(const std::vector<Ring>& first, FillRule firstRule,
                            const std::vector<Ring>& second, FillRule secondRule) {
    std::vector<Edge> edges;
    addEdges(edges, first, 0);
    addEdges(edges, second, 1);
    // Sorted by lower end, so that `next` only has to move forward.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    std::vector<double> heights;
    for (const Edge& e : edges) {
        heights.push_back(e.y0);
        heights.push_back(e.y1);
    }
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());

    Sweep sweep{{firstRule, secondRule}, {}, {}};
    std::vector<const Edge*> active;
    size_t next = 0;
    for (size_t k = 0; k + 1 < heights.size(); ++k) {
        double low = heights[k];
        double high = heights[k + 1];
        // Edges ending at `low` leave before those starting there join. As every edge end is among
        // the heights, each active edge then spans the whole strip.
        std::erase_if(active, [low](const Edge* e) { return e->y1 <= low; });
        while (next < edges.size() && edges[next].y0 <= low) {
            active.push_back(&edges[next++]);
        }
        sweep.slab(active, low, high);
    }
    return sweep.areas;
}
