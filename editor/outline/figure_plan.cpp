/*
 * Sorts rings by how they nest and picks those that a shape can hold. Comparing areas gives each
 * ring its parent, the chain of parents gives its depth, and the depth tells outer figure, window
 * and island apart. The limit on outer figures is applied first, and the windows then share the
 * room that is left.
 */
#include "editor/outline/figure_plan.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this (square cell units) a ring covers nothing a record could hold.
constexpr double negligibleArea = 1e-6;

struct Piece {
    int outer;
    std::vector<int> windows;
    double filled; // the outer ring's area less its windows'
};

std::vector<double> areasOf(const std::vector<Ring>& rings) {
    std::vector<double> areas;
    for (const Ring& ring : rings) {
        areas.push_back(ringArea(ring));
    }
    return areas;
}

// A ring's first point stands for the whole ring, which relies on rings that do not cross. A
// parent must be strictly larger, so a chain of parents cannot loop and is never a ring of
// negligible area.
std::vector<int> parentsOf(const std::vector<Ring>& rings, const std::vector<double>& areas) {
    int count = static_cast<int>(rings.size());
    std::vector<int> parents(count, -1);
    for (int i = 0; i < count; ++i) {
        if (areas[i] < negligibleArea) {
            continue;
        }
        for (int j = 0; j < count; ++j) {
            if (j == i || areas[j] <= areas[i] || !insideRing(rings[i][0], rings[j])) {
                continue;
            }
            // The smallest ring around it wins: with nested areas 100, 40 and 9, the ring of 9
            // gets the one of 40.
            if (parents[i] < 0 || areas[j] < areas[parents[i]]) {
                parents[i] = j;
            }
        }
    }
    return parents;
}

// Depth 0 is an outer figure, 1 a window, 2 an island. The bound on depth ends the walk even if
// the parents formed a loop.
int depthOf(int ring, const std::vector<int>& parents) {
    int depth = 0;
    for (int at = parents[ring]; at >= 0 && depth <= static_cast<int>(parents.size());
         at = parents[at]) {
        ++depth;
    }
    return depth;
}

// Largest first, the earlier ring first among equals, so that the plan is
// the same on every run.
template <class Size> void sortLargestFirst(std::vector<int>& items, Size size) {
    std::stable_sort(items.begin(), items.end(), [&](int a, int b) { return size(a) > size(b); });
}

} // namespace

std::vector<int> ringParents(const std::vector<Ring>& rings) {
    return parentsOf(rings, areasOf(rings));
}

double ringArea(const Ring& ring) {
    return std::abs(doubledArea(ring)) / 2;
}

bool insideRing(OutlinePoint p, const Ring& ring) {
    bool inside = false;
    size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        OutlinePoint a = ring[i];
        OutlinePoint b = ring[(i + 1) % n];
        // An edge counts when just one end is strictly above p, so a corner level with p is not
        // counted twice, and a level edge is skipped before the division by b.y - a.y could be by
        // zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

FigurePlan planFigures(const std::vector<Ring>& rings) {
    int count = static_cast<int>(rings.size());
    std::vector<double> areas = areasOf(rings);
    std::vector<int> parents = parentsOf(rings, areas);

    FigurePlan plan;
    std::vector<Piece> pieces;
    std::vector<int> pieceOf(count, -1);
    for (int i = 0; i < count; ++i) {
        if (areas[i] >= negligibleArea && parents[i] < 0) {
            pieceOf[i] = static_cast<int>(pieces.size());
            pieces.push_back({i, {}, areas[i]});
        }
    }
    for (int i = 0; i < count; ++i) {
        if (areas[i] < negligibleArea || parents[i] < 0) {
            continue;
        }
        int depth = depthOf(i, parents);
        if (depth == 1) {
            // A parent at depth 0 is larger than this ring and so not negligible: it got a piece
            // in the loop above, and pieceOf is not -1 here.
            Piece& piece = pieces[pieceOf[parents[i]]];
            piece.windows.push_back(i);
            piece.filled -= areas[i];
        } else if (depth % 2 == 0) {
            // A hole in an island, at depth 3, is left out as well but not counted.
            ++plan.droppedIslands;
        }
    }

    std::vector<int> order(pieces.size());
    for (size_t k = 0; k < order.size(); ++k) {
        order[k] = static_cast<int>(k);
    }
    // By filled area, a ring of 100 with a window of 90 counts as 10 and comes after a solid one
    // of 20.
    sortLargestFirst(order, [&](int k) { return pieces[k].filled; });
    if (static_cast<int>(order.size()) > planOuterLimit) {
        plan.droppedPieces = static_cast<int>(order.size()) - planOuterLimit;
        order.resize(planOuterLimit);
    }

    // The windows that fit 13 contours: the largest of all kept pieces'.
    std::vector<int> windows;
    // Windows of dropped pieces are not gathered, so they neither take room nor count as dropped
    // windows.
    for (int k : order) {
        windows.insert(windows.end(), pieces[k].windows.begin(), pieces[k].windows.end());
    }
    sortLargestFirst(windows, [&](int ring) { return areas[ring]; });
    // Four outer figures leave room for 9 windows, a single one for 12.
    int room = planContourLimit - static_cast<int>(order.size());
    std::vector<bool> windowKept(count, false);
    for (int w = 0; w < static_cast<int>(windows.size()); ++w) {
        if (w < room) {
            windowKept[windows[w]] = true;
        } else {
            ++plan.droppedWindows;
        }
    }

    for (int k : order) {
        // Taken before the push, this is the index the outer figure is about to get, which its
        // windows then refer to.
        int owner = static_cast<int>(plan.contours.size());
        plan.contours.push_back({pieces[k].outer, -1});
        std::vector<int> own = pieces[k].windows;
        sortLargestFirst(own, [&](int ring) { return areas[ring]; });
        for (int ring : own) {
            if (windowKept[ring]) {
                plan.contours.push_back({ring, owner});
            }
        }
    }
    return plan;
}
