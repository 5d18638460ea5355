#include "editor/outline/lattice_fit.h"

#include "editor/outline/cell_outline.h"
#include "editor/outline/span_error.h"
#include "viewer/shapes/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int repairRounds = 200;
constexpr int refineRounds = 60;
constexpr int exchangeRounds = 60;
// A point moved elsewhere must gain at least this much (square units).
constexpr double leastTrade = 0.05;
// Less than this (square units) is no gain: it keeps rounding noise from
// moving points back and forth.
constexpr double leastGain = 1e-9;

const GridPoint steps[8] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

PlanePoint plane(GridPoint p) {
    return {p.x, p.y};
}

OutlinePoint real(GridPoint p) {
    return {double(p.x), double(p.y)};
}

bool inCell(GridPoint p) {
    return std::abs(p.x) <= cellHalfWidth && std::abs(p.y) <= cellHalfHeight;
}

GridPoint rounded(OutlinePoint p) {
    return {static_cast<int32_t>(std::lround(std::clamp(p.x, -cellHalfWidth, cellHalfWidth))),
            static_cast<int32_t>(std::lround(std::clamp(p.y, -cellHalfHeight, cellHalfHeight)))};
}

class Lattice {
  public:
    Lattice(const std::vector<Ring>& rings, const ReducedOutline& reduced, int budget)
        : rings_(rings), budget_(budget) {
        for (const ReducedContour& r : reduced.contours) {
            LatticeContour c{r.ring, r.owner, {}, r.kept};
            for (int k : r.kept) {
                c.points.push_back(rounded(rings[r.ring][k]));
            }
            contours_.push_back(std::move(c));
        }
        alive_.assign(contours_.size(), true);
    }

    void fit() {
        for (int c = 0; c < count(); ++c) {
            tidy(c);
        }
        repair();
        dropMisplaced();
        refine();
        exchange();
        refine();
    }

    LatticeOutline result() const {
        LatticeOutline out;
        out.droppedSmall = droppedSmall_;
        std::vector<int> index(contours_.size(), -1);
        for (int c = 0; c < count(); ++c) {
            if (alive_[c]) {
                index[c] = static_cast<int>(out.contours.size());
                LatticeContour contour = contours_[c];
                contour.owner = contour.owner < 0 ? -1 : index[contour.owner];
                out.contours.push_back(std::move(contour));
            }
        }
        return out;
    }

  private:
    int count() const { return static_cast<int>(contours_.size()); }
    int size(int c) const { return static_cast<int>(contours_[c].points.size()); }
    GridPoint at(int c, int j) const {
        int n = size(c);
        return contours_[c].points[((j % n) + n) % n];
    }
    int anchor(int c, int j) const {
        int n = size(c);
        return contours_[c].anchors[((j % n) + n) % n];
    }
    const Ring& ringOf(int c) const { return rings_[contours_[c].ring]; }

    // The error of the edge from `from` to `to` standing for the ring's
    // points from anchor a to anchor b.
    double edgeError(int c, GridPoint from, GridPoint to, int a, int b) const {
        int n = static_cast<int>(ringOf(c).size());
        return spanError(real(from), real(to), ringOf(c), a, ((b - a + n) % n) + 1);
    }
    double spanAt(int c, int j) const {
        return edgeError(c, at(c, j), at(c, j + 1), anchor(c, j), anchor(c, j + 1));
    }
    double totalError() const {
        double sum = 0;
        for (int c = 0; c < count(); ++c) {
            if (alive_[c]) {
                for (int j = 0; j < size(c); ++j) {
                    sum += spanAt(c, j);
                }
            }
        }
        return sum;
    }

    // The ring's point nearest to q strictly between the anchors of point
    // j's neighbours: the anchor point j takes at q.
    int nearestAnchor(int c, int j, GridPoint q) const {
        const Ring& ring = ringOf(c);
        int n = static_cast<int>(ring.size());
        int from = anchor(c, j - 1), to = anchor(c, j + 1);
        int best = anchor(c, j);
        double least = INFINITY;
        for (int k = (from + 1) % n; k != to; k = (k + 1) % n) {
            double dx = ring[k].x - q.x, dy = ring[k].y - q.y;
            double d = dx * dx + dy * dy;
            if (d < least) {
                least = d;
                best = k;
            }
        }
        return best;
    }

    void movePoint(int c, int j, GridPoint q) {
        int n = size(c);
        int i = ((j % n) + n) % n;
        contours_[c].anchors[i] = nearestAnchor(c, i, q);
        contours_[c].points[i] = q;
    }

    void removePoint(int c, int j) {
        contours_[c].points.erase(contours_[c].points.begin() + j);
        contours_[c].anchors.erase(contours_[c].anchors.begin() + j);
    }

    void drop(int c) {
        alive_[c] = false;
        ++droppedSmall_;
        for (int w = 0; w < count(); ++w) {
            if (alive_[w] && contours_[w].owner == c) {
                alive_[w] = false;
                ++droppedSmall_;
            }
        }
    }

    bool inLine(int c, int j) const {
        return turnValue(plane(at(c, j - 1)), plane(at(c, j)), plane(at(c, j + 1))) == 0;
    }

    // Points on one line with their neighbours (repeated points among them)
    // go; a contour left without a face goes whole.
    void tidy(int c) {
        bool changed = true;
        while (alive_[c] && changed) {
            changed = false;
            if (size(c) < 3) {
                drop(c);
                return;
            }
            for (int j = 0; j < size(c); ++j) {
                if (inLine(c, j)) {
                    if (size(c) == 3) {
                        drop(c);
                        return;
                    }
                    removePoint(c, j);
                    changed = true;
                    break;
                }
            }
        }
    }

    bool edgesMeet(int c, int i, int d, int j) const {
        return segmentsMeet(plane(at(c, i)), plane(at(c, i + 1)), plane(at(d, j)),
                            plane(at(d, j + 1)));
    }

    // Edges i and j of one contour that share a point.
    bool adjacent(int c, int i, int j) const {
        int n = size(c);
        return (i + 1) % n == j || (j + 1) % n == i;
    }

    // The points whose places break a rule: three in a line, or the ends of
    // two edges that meet. Returns the number of such faults.
    int faults(std::vector<std::pair<int, int>>* at = nullptr) const {
        int found = 0;
        auto note = [&](int c, int j) {
            if (at != nullptr) {
                at->push_back({c, ((j % size(c)) + size(c)) % size(c)});
            }
        };
        for (int c = 0; c < count(); ++c) {
            if (!alive_[c]) {
                continue;
            }
            for (int j = 0; j < size(c); ++j) {
                if (inLine(c, j)) {
                    ++found;
                    note(c, j);
                }
            }
            for (int d = c; d < count(); ++d) {
                if (!alive_[d]) {
                    continue;
                }
                for (int i = 0; i < size(c); ++i) {
                    for (int j = d == c ? i + 1 : 0; j < size(d); ++j) {
                        if ((d == c && adjacent(c, i, j)) || !edgesMeet(c, i, d, j)) {
                            continue;
                        }
                        ++found;
                        note(c, i);
                        note(c, i + 1);
                        note(d, j);
                        note(d, j + 1);
                    }
                }
            }
        }
        return found;
    }

    // Moves or removes the faulty points, one change at a time, always the
    // one that leaves the fewest faults (and of those the least error); when
    // no change helps, the smallest contour at fault goes.
    void repair() {
        for (int round = 0; round < repairRounds; ++round) {
            std::vector<std::pair<int, int>> places;
            int now = faults(&places);
            if (now == 0) {
                return;
            }
            std::sort(places.begin(), places.end());
            places.erase(std::unique(places.begin(), places.end()), places.end());
            Change best = bestChange(places, now);
            if (best.faults < now) {
                apply(best);
            } else {
                drop(smallestOf(places));
            }
        }
        // Still at fault: whatever remains at fault goes.
        std::vector<std::pair<int, int>> places;
        while (faults(&places) > 0) {
            drop(smallestOf(places));
            places.clear();
        }
    }

    struct Change {
        int contour = -1;
        int point = -1;
        bool remove = false;
        GridPoint to{0, 0};
        int faults = 1 << 30;
        double error = INFINITY;
    };

    // The faults that point j takes part in: the lines of three through it
    // and its neighbours, and the edges its two edges meet. A move of the
    // point changes these alone.
    int faultsAround(int c, int j) const {
        int n = size(c);
        int found = 0;
        for (int k = j - 1; k <= j + 1; ++k) {
            found += inLine(c, k) ? 1 : 0;
        }
        for (int e : {(j - 1 + n) % n, j % n}) {
            for (int d = 0; d < count(); ++d) {
                if (!alive_[d]) {
                    continue;
                }
                for (int i = 0; i < size(d); ++i) {
                    bool skip = d == c && (i == e || adjacent(c, i, e));
                    found += !skip && edgesMeet(c, e, d, i) ? 1 : 0;
                }
            }
        }
        return found;
    }

    Change bestChange(const std::vector<std::pair<int, int>>& places, int now) {
        Change best;
        auto consider = [&](Change change) {
            LatticeContour saved = contours_[change.contour];
            int before = change.remove ? 0 : faultsAround(change.contour, change.point);
            apply(change);
            change.faults = change.remove
                                ? faults()
                                : now - before + faultsAround(change.contour, change.point);
            change.error = totalError();
            contours_[change.contour] = std::move(saved);
            if (change.faults < best.faults ||
                (change.faults == best.faults && change.error < best.error)) {
                best = change;
            }
        };
        for (auto [c, j] : places) {
            if (size(c) > 3) {
                consider({c, j, true});
            }
            for (GridPoint s : steps) {
                GridPoint q{at(c, j).x + s.x, at(c, j).y + s.y};
                if (inCell(q)) {
                    consider({c, j, false, q});
                }
            }
        }
        return best;
    }

    void apply(const Change& change) {
        if (change.remove) {
            removePoint(change.contour, change.point);
        } else {
            movePoint(change.contour, change.point, change.to);
        }
    }

    int smallestOf(const std::vector<std::pair<int, int>>& places) const {
        int smallest = places.front().first;
        double least = INFINITY;
        for (auto [c, j] : places) {
            double area = std::abs(doubledArea(ringOf(c)));
            if (area < least) {
                least = area;
                smallest = c;
            }
        }
        return smallest;
    }

    PlanePoint firstOf(int c) const { return plane(at(c, 0)); }
    bool inside(PlanePoint p, int c) const {
        return pointInsideLine(p, size(c), [&](int i) { return plane(at(c, i)); });
    }

    // With no edges meeting, one point tells where a contour lies: a window
    // inside its outer figure and inside nothing else, nothing inside a
    // window, an outer figure inside nothing and around its windows alone.
    bool nestingKept(int c) const {
        const LatticeContour& contour = contours_[c];
        for (int d = 0; d < count(); ++d) {
            if (d == c || !alive_[d]) {
                continue;
            }
            bool mine = contour.owner < 0 && contours_[d].owner == c;
            bool around = contour.owner >= 0 && d == contour.owner;
            if (inside(firstOf(c), d) != around || inside(firstOf(d), c) != mine) {
                return false;
            }
        }
        return true;
    }

    // A window that rounding moved out of place goes; then an outer figure
    // still out of place (none should be) goes with its windows.
    void dropMisplaced() {
        for (bool windows : {true, false}) {
            for (int c = 0; c < count(); ++c) {
                if (alive_[c] && (contours_[c].owner >= 0) == windows && !nestingKept(c)) {
                    drop(c);
                }
            }
        }
    }

    // Whether point j of contour c keeps the rules where it stands: in the
    // cell, and both its edges keeping them.
    bool pointKeepsRules(int c, int j) const {
        return inCell(at(c, j)) && edgeKeepsRules(c, j - 1) && edgeKeepsRules(c, j);
    }

    // Moves by one unit, point after point, while they make the difference
    // smaller.
    void refine() {
        for (int round = 0; round < refineRounds; ++round) {
            bool improved = false;
            for (int c = 0; c < count(); ++c) {
                if (!alive_[c]) {
                    continue;
                }
                for (int j = 0; j < size(c); ++j) {
                    improved = improvePoint(c, j) || improved;
                }
            }
            if (!improved) {
                return;
            }
        }
    }

    bool improvePoint(int c, int j) {
        bool improved = false;
        for (GridPoint s : steps) {
            GridPoint p = at(c, j);
            GridPoint q{p.x + s.x, p.y + s.y};
            int a = nearestAnchor(c, j, q);
            double before = spanAt(c, j - 1) + spanAt(c, j);
            double after = edgeError(c, at(c, j - 1), q, anchor(c, j - 1), a) +
                           edgeError(c, q, at(c, j + 1), a, anchor(c, j + 1));
            if (after >= before - leastGain || !inCell(q)) {
                continue;
            }
            LatticeContour saved = contours_[c];
            movePoint(c, j, q);
            if (pointKeepsRules(c, j) && nestingKept(c)) {
                improved = true;
            } else {
                contours_[c] = std::move(saved);
            }
        }
        return improved;
    }

    int pointCount() const {
        int total = 0;
        for (int c = 0; c < count(); ++c) {
            total += alive_[c] ? size(c) : 0;
        }
        return total;
    }

    // A new point on edge j of contour c, at the ring's point `anchor`
    // between the edge's anchors, and what it gains.
    struct Insertion {
        int contour = -1;
        int edge = -1;
        int anchor = -1;
        GridPoint at{0, 0};
        double gain = -INFINITY;
    };

    // On each edge, the ring's point farthest from it is the one to try.
    Insertion bestInsertion() const {
        Insertion best;
        for (int c = 0; c < count(); ++c) {
            if (!alive_[c]) {
                continue;
            }
            const Ring& ring = ringOf(c);
            int n = static_cast<int>(ring.size());
            for (int j = 0; j < size(c); ++j) {
                OutlinePoint a = real(at(c, j)), b = real(at(c, j + 1));
                int from = anchor(c, j), to = anchor(c, j + 1);
                int farthest = -1;
                double most = -1;
                for (int k = (from + 1) % n; k != to; k = (k + 1) % n) {
                    double off =
                        std::abs((b.x - a.x) * (ring[k].y - a.y) - (b.y - a.y) * (ring[k].x - a.x));
                    if (off > most) {
                        most = off;
                        farthest = k;
                    }
                }
                if (farthest < 0) {
                    continue;
                }
                GridPoint q = rounded(ring[farthest]);
                double gain = spanAt(c, j) - edgeError(c, at(c, j), q, from, farthest) -
                              edgeError(c, q, at(c, j + 1), farthest, to);
                if (gain > best.gain) {
                    best = {c, j, farthest, q, gain};
                }
            }
        }
        return best;
    }

    // Inserts the point when every rule holds with it.
    bool insert(const Insertion& insertion) {
        int c = insertion.contour;
        LatticeContour saved = contours_[c];
        auto& points = contours_[c].points;
        auto& anchors = contours_[c].anchors;
        int at = insertion.edge + 1;
        points.insert(points.begin() + at, insertion.at);
        anchors.insert(anchors.begin() + at, insertion.anchor);
        if (pointKeepsRules(c, at) && nestingKept(c)) {
            return true;
        }
        contours_[c] = std::move(saved);
        return false;
    }

    // Whether edge i of contour c meets no edge but its neighbours, and
    // makes no line of three points with them.
    bool edgeKeepsRules(int c, int edge) const {
        int n = size(c);
        int i = ((edge % n) + n) % n;
        PlanePoint a = plane(at(c, i)), b = plane(at(c, i + 1));
        if (turnValue(plane(at(c, i - 1)), a, b) == 0 ||
            turnValue(a, b, plane(at(c, i + 2))) == 0) {
            return false;
        }
        for (int d = 0; d < count(); ++d) {
            if (!alive_[d]) {
                continue;
            }
            for (int j = 0; j < size(d); ++j) {
                bool near = d == c && (j == i || j == (i + 1) % n || j == (i - 1 + n) % n);
                if (!near && segmentsMeet(a, b, plane(at(d, j)), plane(at(d, j + 1)))) {
                    return false;
                }
            }
        }
        return true;
    }

    // The point whose removal costs least, among those whose removal keeps
    // every rule; false when none can go.
    bool removeCheapest(double& cost) {
        std::vector<std::pair<double, std::pair<int, int>>> costs;
        for (int c = 0; c < count(); ++c) {
            if (!alive_[c] || size(c) <= 3) {
                continue;
            }
            for (int j = 0; j < size(c); ++j) {
                double after =
                    edgeError(c, at(c, j - 1), at(c, j + 1), anchor(c, j - 1), anchor(c, j + 1));
                costs.push_back({after - spanAt(c, j - 1) - spanAt(c, j), {c, j}});
            }
        }
        std::sort(costs.begin(), costs.end());
        for (const auto& [removal, place] : costs) {
            auto [c, j] = place;
            LatticeContour saved = contours_[c];
            removePoint(c, j);
            if (edgeKeepsRules(c, j - 1) && nestingKept(c)) {
                cost = removal;
                return true;
            }
            contours_[c] = std::move(saved);
        }
        return false;
    }

    // Points where they help most: while the budget has room, a new point
    // where it gains most; then a point taken from where it helps least and
    // put where it gains most, while that makes the difference smaller.
    void exchange() {
        for (int round = 0; round < exchangeRounds; ++round) {
            if (pointCount() < budget_) {
                Insertion best = bestInsertion();
                if (best.gain > negligibleChange && insert(best)) {
                    continue;
                }
            }
            std::vector<LatticeContour> saved = contours_;
            double cost = 0;
            if (!removeCheapest(cost)) {
                return;
            }
            Insertion best = bestInsertion();
            if (best.gain - cost < leastTrade || !insert(best)) {
                contours_ = std::move(saved);
                return;
            }
        }
    }

    const std::vector<Ring>& rings_;
    int budget_;
    std::vector<LatticeContour> contours_;
    std::vector<bool> alive_;
    int droppedSmall_ = 0;
};

} // namespace

LatticeOutline fitToLattice(const std::vector<Ring>& rings, const ReducedOutline& reduced,
                            int budget) {
    Lattice lattice(rings, reduced, budget);
    lattice.fit();
    return lattice.result();
}
