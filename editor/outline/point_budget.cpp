#include "editor/outline/point_budget.h"

#include "editor/outline/span_error.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace {

// One contour being reduced: its ring's points, those kept linked in a
// ring of their own.
struct Chain {
    const Ring* ring;
    int ringIndex;
    int owner;
    bool alive = true;
    int count;
    double area;
    std::vector<int> prev, next;
    std::vector<char> kept;
    std::vector<double> span; // the error of the edge from a kept point to the next
    std::vector<unsigned> stamp;
    unsigned dropStamp = 0;

    int size() const { return static_cast<int>(ring->size()); }
    OutlinePoint at(int i) const { return (*ring)[i]; }
};

// A removal that may be done: of point `point`, or with point -1 of the
// whole contour. Stale once the stamp no longer matches.
struct Candidate {
    double cost;
    int chain;
    int point;
    unsigned stamp;
};

// The queue's order: least cost first, then the earlier contour and point,
// so that every run removes the same points.
struct ComesLater {
    bool operator()(const Candidate& a, const Candidate& b) const {
        if (a.cost != b.cost) {
            return a.cost > b.cost;
        }
        if (a.chain != b.chain) {
            return a.chain > b.chain;
        }
        return a.point > b.point;
    }
};

// The points of all contours by where they lie, for the test that a
// removal's triangle holds none.
class PointGrid {
  public:
    void build(const std::vector<Chain>& chains) {
        left_ = bottom_ = INFINITY;
        double right = -INFINITY, top = -INFINITY;
        for (const Chain& c : chains) {
            for (OutlinePoint p : *c.ring) {
                left_ = std::min(left_, p.x);
                bottom_ = std::min(bottom_, p.y);
                right = std::max(right, p.x);
                top = std::max(top, p.y);
            }
        }
        // Cells of two units for a glyph in the cell of a shape; for rings
        // reaching further, no more than 256 cells a side.
        side_ = std::max(2.0, std::max(right - left_, top - bottom_) / 256);
        columns_ = cellIndex(right - left_) + 1;
        rows_ = cellIndex(top - bottom_) + 1;
        cells_.assign(static_cast<size_t>(columns_) * rows_, {});
        for (int c = 0; c < static_cast<int>(chains.size()); ++c) {
            for (int i = 0; i < chains[c].size(); ++i) {
                OutlinePoint p = chains[c].at(i);
                cells_[cellOf(p.x, p.y)].push_back({c, i});
            }
        }
    }

    template <class Visit>
    bool anyInBox(double x0, double y0, double x1, double y1, Visit visit) const {
        int c0 = cellIndex(x0 - left_), c1 = std::min(cellIndex(x1 - left_), columns_ - 1);
        int r0 = cellIndex(y0 - bottom_), r1 = std::min(cellIndex(y1 - bottom_), rows_ - 1);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                for (const Entry& e : cells_[static_cast<size_t>(r) * columns_ + c]) {
                    if (visit(e.chain, e.point)) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

  private:
    struct Entry {
        int chain;
        int point;
    };
    // Cells are counted from the least coordinate.
    int cellIndex(double offset) const {
        return static_cast<int>(std::clamp(offset / side_, 0.0, 256.0));
    }
    size_t cellOf(double x, double y) const {
        return static_cast<size_t>(std::min(cellIndex(y - bottom_), rows_ - 1)) * columns_ +
               std::min(cellIndex(x - left_), columns_ - 1);
    }

    double left_ = 0, bottom_ = 0;
    double side_ = 2;
    int columns_ = 1, rows_ = 1;
    std::vector<std::vector<Entry>> cells_;
};

double cross(OutlinePoint a, OutlinePoint b, OutlinePoint p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Whether p lies in the closed triangle abc (on an edge counts), also when
// the triangle has no area.
bool inClosedTriangle(OutlinePoint a, OutlinePoint b, OutlinePoint c, OutlinePoint p) {
    if (p.x < std::min({a.x, b.x, c.x}) || p.x > std::max({a.x, b.x, c.x}) ||
        p.y < std::min({a.y, b.y, c.y}) || p.y > std::max({a.y, b.y, c.y})) {
        return false;
    }
    double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

class Reduction {
  public:
    Reduction(const std::vector<Ring>& rings, const FigurePlan& plan) {
        for (const PlannedContour& planned : plan.contours) {
            const Ring& ring = rings[planned.ring];
            int n = static_cast<int>(ring.size());
            Chain c;
            c.ring = &ring;
            c.ringIndex = planned.ring;
            c.owner = planned.owner;
            c.count = n;
            c.area = std::abs(doubledArea(ring)) / 2;
            c.prev.resize(n);
            c.next.resize(n);
            c.kept.assign(n, 1);
            c.span.resize(n);
            c.stamp.assign(n, 0);
            for (int i = 0; i < n; ++i) {
                c.prev[i] = (i + n - 1) % n;
                c.next[i] = (i + 1) % n;
            }
            for (int i = 0; i < n; ++i) {
                c.span[i] = edgeError(c, i, c.next[i]);
            }
            total_ += n;
            chains_.push_back(std::move(c));
        }
        grid_.build(chains_);
    }

    void run(int budget) {
        seedAll();
        runQueue(budget);
        while (total_ > budget) {
            seedAll(); // once more: removals refused before may be possible now
            if (!runQueue(budget)) {
                dropCheapest();
            }
        }
    }

    ReducedOutline result() const {
        ReducedOutline out;
        out.droppedSmall = droppedSmall_;
        std::vector<int> index(chains_.size(), -1);
        for (int c = 0; c < static_cast<int>(chains_.size()); ++c) {
            const Chain& chain = chains_[c];
            if (!chain.alive) {
                continue;
            }
            index[c] = static_cast<int>(out.contours.size());
            ReducedContour contour{chain.ringIndex, chain.owner < 0 ? -1 : index[chain.owner], {}};
            int first = 0;
            while (!chain.kept[first]) {
                ++first;
            }
            int i = first;
            do {
                contour.kept.push_back(i);
                i = chain.next[i];
            } while (i != first);
            out.contours.push_back(std::move(contour));
        }
        return out;
    }

  private:
    // The error of an edge from point a to point b, standing for the points
    // between them.
    double edgeError(const Chain& c, int a, int b) const {
        int n = c.size();
        int between = ((b - a + n) % n) - 1;
        return spanError(c.at(a), c.at(b), *c.ring, (a + 1) % n, between);
    }

    double removalCost(const Chain& c, int i) const {
        return edgeError(c, c.prev[i], c.next[i]) - c.span[c.prev[i]] - c.span[i];
    }

    double chainError(const Chain& c) const {
        double sum = 0;
        for (int i = 0; i < c.size(); ++i) {
            sum += c.kept[i] ? c.span[i] : 0;
        }
        return sum;
    }

    // What the difference gains when the contour goes: the area it filled
    // (or left open) against the error of its edges; an outer figure goes
    // with its windows.
    double dropCost(int chain) const {
        const Chain& c = chains_[chain];
        double cost = c.area - chainError(c);
        if (c.owner < 0) {
            for (const Chain& w : chains_) {
                if (w.alive && w.owner == chain) {
                    cost -= w.area + chainError(w);
                }
            }
        }
        return cost;
    }

    bool removable(int chain, int i) const {
        const Chain& c = chains_[chain];
        int p = c.prev[i], n = c.next[i];
        OutlinePoint a = c.at(p), b = c.at(i), d = c.at(n);
        return !grid_.anyInBox(
            std::min({a.x, b.x, d.x}), std::min({a.y, b.y, d.y}), std::max({a.x, b.x, d.x}),
            std::max({a.y, b.y, d.y}), [&](int other, int k) {
                const Chain& o = chains_[other];
                if (!o.alive || !o.kept[k] || (other == chain && (k == p || k == i || k == n))) {
                    return false;
                }
                return inClosedTriangle(a, b, d, o.at(k));
            });
    }

    void pushPoint(int chain, int i) {
        Chain& c = chains_[chain];
        ++c.stamp[i];
        if (c.count > 3) {
            queue_.push({removalCost(c, i), chain, i, c.stamp[i]});
        }
    }

    void pushDrop(int chain) {
        Chain& c = chains_[chain];
        ++c.dropStamp;
        queue_.push({dropCost(chain), chain, -1, c.dropStamp});
    }

    bool stale(const Candidate& e) const {
        const Chain& c = chains_[e.chain];
        if (!c.alive) {
            return true;
        }
        if (e.point < 0) {
            return e.stamp != c.dropStamp;
        }
        return !c.kept[e.point] || e.stamp != c.stamp[e.point] || c.count <= 3;
    }

    void seedAll() {
        for (int chain = 0; chain < static_cast<int>(chains_.size()); ++chain) {
            const Chain& c = chains_[chain];
            if (!c.alive) {
                continue;
            }
            if (c.count > 3) {
                for (int i = 0; i < c.size(); ++i) {
                    if (c.kept[i]) {
                        pushPoint(chain, i);
                    }
                }
            } else {
                pushDrop(chain);
            }
        }
    }

    void removePoint(int chain, int i) {
        Chain& c = chains_[chain];
        int p = c.prev[i], n = c.next[i];
        c.span[p] = edgeError(c, p, n);
        c.kept[i] = 0;
        c.next[p] = n;
        c.prev[n] = p;
        --c.count;
        --total_;
        if (c.count > 3) {
            pushPoint(chain, p);
            pushPoint(chain, n);
        } else {
            pushDrop(chain);
        }
    }

    void drop(int chain) {
        Chain& c = chains_[chain];
        c.alive = false;
        total_ -= c.count;
        ++droppedSmall_;
        for (Chain& w : chains_) {
            if (w.alive && w.owner == chain) {
                w.alive = false;
                total_ -= w.count;
                ++droppedSmall_;
            }
        }
    }

    // Takes the cheapest removals while the shape is over the budget or they
    // cost next to nothing; true when anything was removed.
    bool runQueue(int budget) {
        bool changed = false;
        while (!queue_.empty()) {
            Candidate e = queue_.top();
            if (stale(e)) {
                queue_.pop();
                continue;
            }
            if (total_ <= budget && e.cost >= negligibleChange) {
                break;
            }
            queue_.pop();
            if (e.point < 0) {
                // Its windows may have changed since: the cost as it is now.
                double cost = dropCost(e.chain);
                if (cost > e.cost) {
                    queue_.push({cost, e.chain, -1, e.stamp});
                    continue;
                }
                drop(e.chain);
                changed = true;
            } else if (removable(e.chain, e.point)) {
                removePoint(e.chain, e.point);
                changed = true;
            }
        }
        return changed;
    }

    void dropCheapest() {
        int cheapest = -1;
        double least = INFINITY;
        for (int chain = 0; chain < static_cast<int>(chains_.size()); ++chain) {
            if (chains_[chain].alive) {
                double cost = dropCost(chain);
                if (cheapest < 0 || cost < least) {
                    cheapest = chain;
                    least = cost;
                }
            }
        }
        drop(cheapest);
    }

    std::vector<Chain> chains_;
    std::priority_queue<Candidate, std::vector<Candidate>, ComesLater> queue_;
    PointGrid grid_;
    int total_ = 0;
    int droppedSmall_ = 0;
};

} // namespace

ReducedOutline reduceToBudget(const std::vector<Ring>& rings, const FigurePlan& plan, int budget) {
    Reduction reduction(rings, plan);
    reduction.run(budget);
    return reduction.result();
}
