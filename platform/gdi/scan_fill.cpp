#include "platform/gdi/scan_fill.h"

#include "platform/gdi/pixel_fill.h"
#include "platform/gdi/rational_step.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

struct FillEdge {
    int64_t firstRow; // first bitmap row the edge meets, after clipping
    int64_t endRow;   // one past the last
    int64_t topY;     // the edge's upper end
    int64_t topX;
    int64_t dx;
    int64_t dy;  // > 0
    int winding; // +1 downwards, -1 upwards in the contour's order
    int64_t x;   // first filled column at or right of the crossing on the current row
    RationalStep column;

    void advance() {
        column.next();
        x = topX + column.quotient;
    }
};

struct FillWork {
    FillEdge* edges;
    FillEdge** active; // the edges on the current row, kept in order of x
};

// Adds the edge a -> b when it meets a row of the bitmap; horizontal edges
// meet none.
void addEdge(const RasterTarget& t, POINT a, POINT b, FillEdge* edges, int& count) {
    int64_t ax = a.x + t.originX, ay = a.y + t.originY;
    int64_t bx = b.x + t.originX, by = b.y + t.originY;
    if (ay == by)
        return;
    int winding = 1;
    if (ay > by) {
        std::swap(ax, bx);
        std::swap(ay, by);
        winding = -1;
    }
    int64_t first = std::max<int64_t>(ay, 0);
    int64_t end = std::min<int64_t>(by, t.height);
    if (first >= end)
        return;
    edges[count++] = FillEdge{first, end, ay, ax, bx - ax, by - ay, winding, 0, RationalStep{}};
}

int countEdges(const INT* counts, int contours) {
    int64_t total = 0;
    for (int c = 0; c < contours; ++c)
        total += counts[c] > 0 ? counts[c] : 0;
    return int(std::min<int64_t>(total, INT32_MAX));
}

int collectEdges(const RasterTarget& t, const POINT* points, const INT* counts, int contours,
                 FillEdge* edges) {
    int count = 0;
    const POINT* contour = points;
    for (int c = 0; c < contours; ++c) {
        int n = counts[c] > 0 ? counts[c] : 0;
        for (int k = 0; k < n; ++k)
            addEdge(t, contour[k], contour[k + 1 < n ? k + 1 : 0], edges, count);
        contour += n;
    }
    return count;
}

template <typename T, typename Less> void sortSmall(T* items, int count, Less less) {
    if (count > 32) {
        std::sort(items, items + count, less);
        return;
    }
    for (int i = 1; i < count; ++i) {
        T item = items[i];
        int j = i;
        for (; j > 0 && less(item, items[j - 1]); --j)
            items[j] = items[j - 1];
        items[j] = item;
    }
}

void fillSpan(const RasterTarget& t, int64_t row, int64_t from, int64_t to, uint32_t pixel) {
    from = std::max<int64_t>(from, 0);
    to = std::min(to, t.width);
    if (from < to)
        gdiFillPixels(t.pixels + row * t.width + from, size_t(to - from), pixel);
}

// Fills one row between the crossings of the active edges, in order of x.
void fillRow(const RasterTarget& t, int64_t row, FillEdge* const* active, int count, int mode,
             uint32_t pixel) {
    int winding = 0;
    for (int i = 0; i + 1 < count; ++i) {
        winding += mode == WINDING ? active[i]->winding : 1;
        bool inside = mode == WINDING ? winding != 0 : (winding & 1) != 0;
        if (inside && active[i]->x < active[i + 1]->x)
            fillSpan(t, row, active[i]->x, active[i + 1]->x, pixel);
    }
}

// Active edges change their order only where edges cross, so from one row to
// the next the list is nearly sorted and an insertion sort barely moves.
void sortByColumn(FillEdge** active, int count) {
    sortSmall(active, count, [](const FillEdge* a, const FillEdge* b) { return a->x < b->x; });
}

void scanEdges(const RasterTarget& t, FillWork& w, int edgeCount, int mode, uint32_t pixel) {
    sortSmall(w.edges, edgeCount,
              [](const FillEdge& a, const FillEdge& b) { return a.firstRow < b.firstRow; });
    int next = 0;
    int active = 0;
    for (int64_t row = w.edges[0].firstRow; active > 0 || next < edgeCount; ++row) {
        if (active == 0)
            row = std::max(row, w.edges[next].firstRow);
        bool added = false;
        for (; next < edgeCount && w.edges[next].firstRow == row; ++next) {
            FillEdge& e = w.edges[next];
            // x = topX + ceil(dx * (row - topY) / dy)
            e.column.start(e.dy - 1, e.dx, e.dy, row - e.topY);
            e.x = e.topX + e.column.quotient;
            w.active[active++] = &e;
            added = true;
        }
        if (added)
            sortByColumn(w.active, active);
        fillRow(t, row, w.active, active, mode, pixel);
        int kept = 0;
        for (int i = 0; i < active; ++i) {
            if (w.active[i]->endRow > row + 1) {
                w.active[i]->advance();
                w.active[kept++] = w.active[i];
            }
        }
        active = kept;
        sortByColumn(w.active, active);
    }
}

} // namespace

bool gdiFillContours(const RasterTarget& t, const POINT* points, const INT* counts, int contours,
                     int mode, uint32_t pixel) {
    int maxEdges = countEdges(counts, contours);
    if (maxEdges == 0)
        return true;
    FillEdge inlineEdges[gdiFillInlineEdges];
    FillEdge* inlineActive[gdiFillInlineEdges];
    FillWork work{inlineEdges, inlineActive};
    std::unique_ptr<FillEdge[]> heapEdges;
    std::unique_ptr<FillEdge*[]> heapActive;
    if (maxEdges > gdiFillInlineEdges) {
        heapEdges.reset(new (std::nothrow) FillEdge[size_t(maxEdges)]);
        heapActive.reset(new (std::nothrow) FillEdge*[size_t(maxEdges)]);
        if (!heapEdges || !heapActive)
            return false;
        work = FillWork{heapEdges.get(), heapActive.get()};
    }
    int edgeCount = collectEdges(t, points, counts, contours, work.edges);
    if (edgeCount > 0)
        scanEdges(t, work, edgeCount, mode, pixel);
    return true;
}
