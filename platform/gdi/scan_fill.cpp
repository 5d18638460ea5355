#include "platform/gdi/scan_fill.h"

#include "platform/gdi/coverage_mask.h"
#include "platform/gdi/pixel_fill.h"
#include "platform/gdi/rational_step.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

// An edge from its upper end (topX, topY) down to endRow, clipped to the
// bitmap's rows. On each row its crossing is topX + dx * (row - topY) / dy.
struct FillEdge {
    int64_t firstRow;
    int64_t endRow;
    int64_t topY;
    int64_t topX;
    int64_t dx;
    int64_t dy;  // > 0
    int winding; // +1 downwards, -1 upwards in the contour's order
};

// An edge while it crosses the rows being filled: `x` is the ceiling of its
// crossing on the current row, the first column filled to its right, kept as
// an exact quotient and remainder.
struct ActiveEdge {
    int64_t x;
    int64_t remainder; // of dx * (row - topY) + dy - 1 over dy
    int64_t stepX;     // floor(dx / dy)
    int64_t stepRemainder;
    int64_t dy;
    int64_t endRow;
    int winding;

    explicit ActiveEdge(const FillEdge& e) : dy(e.dy), endRow(e.endRow), winding(e.winding) {
        RationalStep column;
        column.start(e.dy - 1, e.dx, e.dy, e.firstRow - e.topY);
        x = e.topX + column.quotient;
        remainder = column.remainder;
        stepX = column.stepQuotient;
        stepRemainder = column.stepRemainder;
    }
    ActiveEdge() = default;

    // Without a branch: the carry follows the edge's slope irregularly and a
    // branch on it would be mispredicted on many rows.
    void advance() {
        remainder += stepRemainder;
        int64_t carry = remainder >= dy;
        x += stepX + carry;
        remainder -= dy & -carry;
    }
};

// Adds the edge a -> b when it meets a row of [rowFirst, rowEnd), rows of the
// bitmap; horizontal edges meet none.
void addEdge(const RasterTarget& t, int64_t rowFirst, int64_t rowEnd, POINT a, POINT b,
             FillEdge* edges, int& count) {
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
    int64_t first = std::max<int64_t>(ay, rowFirst);
    int64_t end = std::min<int64_t>(by, rowEnd);
    if (first >= end)
        return;
    edges[count++] = FillEdge{first, end, ay, ax, bx - ax, by - ay, winding};
}

int countEdges(const INT* counts, int contours) {
    int64_t total = 0;
    for (int c = 0; c < contours; ++c)
        total += counts[c] > 0 ? counts[c] : 0;
    return int(std::min<int64_t>(total, INT32_MAX));
}

int collectEdges(const RasterTarget& t, int64_t rowFirst, int64_t rowEnd, const POINT* points,
                 const INT* counts, int contours, FillEdge* edges) {
    int count = 0;
    const POINT* contour = points;
    for (int c = 0; c < contours; ++c) {
        int n = counts[c] > 0 ? counts[c] : 0;
        for (int k = 0; k < n; ++k)
            addEdge(t, rowFirst, rowEnd, contour[k], contour[k + 1 < n ? k + 1 : 0], edges, count);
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

bool byColumn(const ActiveEdge& a, const ActiveEdge& b) {
    return a.x < b.x;
}

// Active edges change their order only where edges cross, so from one row to
// the next the list is nearly always still sorted; that is checked first.
void keepSortedByColumn(ActiveEdge* active, int count) {
    for (int i = 1; i < count; ++i) {
        if (active[i].x < active[i - 1].x) {
            sortSmall(active, count, byColumn);
            return;
        }
    }
}

// The spans a fill writes: every pixel of them, or (`Uncovered`) only those a
// coverage mask has not given a colour yet, which it then has.
struct AllPixels {
    uint32_t* pixels;
    int64_t width;
    uint32_t pixel;
    void operator()(int64_t row, int64_t from, int64_t to) const {
        gdiFillPixels(pixels + row * width + from, size_t(to - from), pixel);
    }
};

struct UncoveredPixels {
    MaskedOutput out;
    uint32_t pixel;
    [[gnu::always_inline]] void operator()(int64_t row, int64_t from, int64_t to) const {
        const MaskedOutput& o = out;
        const uint32_t value = pixel;
        o.mask->claimRange(row * o.width + from, row * o.width + to,
                           [&o, row, value](int64_t a, int64_t b) {
                               gdiFillPixels(o.at(a, row), size_t(b - a), value);
                           });
    }
};

template <typename Spans>
[[gnu::always_inline]] inline void fillSpan(const RasterTarget& t, int64_t row, int64_t from,
                                            int64_t to, const Spans& out) {
    from = std::max<int64_t>(from, 0);
    to = std::min(to, t.width);
    if (from < to)
        out(row, from, to);
}

// Fills one row between the crossings of the active edges, in order of x.
// Every row meets an even number of edges of closed contours, so under the
// even-odd rule the spans run between crossings 1 and 2, 3 and 4, and so on.
template <int Mode, typename Spans>
void fillRow(const RasterTarget& t, int64_t row, const ActiveEdge* active, int count,
             const Spans& pixel) {
    if (Mode == ALTERNATE) {
        for (int i = 0; i + 1 < count; i += 2)
            fillSpan(t, row, active[i].x, active[i + 1].x, pixel);
        return;
    }
    int winding = 0;
    for (int i = 0; i + 1 < count; ++i) {
        winding += active[i].winding;
        if (winding != 0)
            fillSpan(t, row, active[i].x, active[i + 1].x, pixel);
    }
}

// Rows [row, stop) crossed by exactly two edges, the common case of convex
// shapes: two edges of closed contours have opposite windings, so under
// either rule the row is filled between them whichever lies left.
template <typename Spans>
void fillBetweenPair(const RasterTarget& t, int64_t row, int64_t stop, ActiveEdge* pair,
                     const Spans& pixel) {
    ActiveEdge a = pair[0], b = pair[1];
    for (; row < stop; ++row) {
        fillSpan(t, row, std::min(a.x, b.x), std::max(a.x, b.x), pixel);
        a.advance();
        b.advance();
    }
    pair[0] = a;
    pair[1] = b;
    keepSortedByColumn(pair, 2);
}

// Rows crossed by a small fixed number of edges (a shape with one or two
// holes, or shapes side by side), with the edges held in locals rather than
// in the working array, which every span fill would force back to memory.
template <int Mode, int N, typename Spans>
void fillRowsOf(const RasterTarget& t, int64_t row, int64_t stop, ActiveEdge* active,
                const Spans& pixel) {
    ActiveEdge e[N];
    std::copy(active, active + N, e);
    for (; row < stop; ++row) {
        fillRow<Mode>(t, row, e, N, pixel);
        bool sorted = true;
        for (int i = 0; i < N; ++i) {
            e[i].advance();
            sorted &= i == 0 || e[i - 1].x <= e[i].x;
        }
        if (!sorted)
            sortSmall(e, N, byColumn);
    }
    std::copy(e, e + N, active);
}

template <int Mode, typename Spans>
void fillRows(const RasterTarget& t, int64_t row, int64_t stop, ActiveEdge* active, int count,
              const Spans& pixel) {
    for (; row < stop; ++row) {
        fillRow<Mode>(t, row, active, count, pixel);
        for (int i = 0; i < count; ++i)
            active[i].advance();
        keepSortedByColumn(active, count);
    }
}

// Drops the edges that end at `row` and returns the next row at which one
// of the rest ends.
int64_t dropEndedEdges(ActiveEdge* active, int& count, int64_t row) {
    int kept = 0;
    int64_t nextEnd = INT64_MAX;
    for (int i = 0; i < count; ++i) {
        if (active[i].endRow > row) {
            nextEnd = std::min(nextEnd, active[i].endRow);
            active[kept++] = active[i];
        }
    }
    count = kept;
    return nextEnd;
}

// Works from event to event (a row where an edge starts or ends); between
// two events the set of active edges is fixed.
template <int Mode, typename Spans>
void scanEdges(const RasterTarget& t, FillEdge* edges, ActiveEdge* active, int edgeCount,
               const Spans& pixel) {
    sortSmall(edges, edgeCount,
              [](const FillEdge& a, const FillEdge& b) { return a.firstRow < b.firstRow; });
    int next = 0;
    int count = 0;
    int64_t nextEnd = INT64_MAX;
    int64_t row = edges[0].firstRow;
    while (count > 0 || next < edgeCount) {
        if (count == 0)
            row = std::max(row, edges[next].firstRow);
        if (next < edgeCount && edges[next].firstRow == row) {
            for (; next < edgeCount && edges[next].firstRow == row; ++next) {
                active[count++] = ActiveEdge(edges[next]);
                nextEnd = std::min(nextEnd, edges[next].endRow);
            }
            sortSmall(active, count, byColumn);
        }
        int64_t stop = next < edgeCount ? std::min(nextEnd, edges[next].firstRow) : nextEnd;
        if (count == 2)
            fillBetweenPair(t, row, stop, active, pixel);
        else if (count == 4)
            fillRowsOf<Mode, 4>(t, row, stop, active, pixel);
        else if (count == 6)
            fillRowsOf<Mode, 6>(t, row, stop, active, pixel);
        else
            fillRows<Mode>(t, row, stop, active, count, pixel);
        row = stop;
        if (row == nextEnd)
            nextEnd = dropEndedEdges(active, count, row);
    }
}

// The fill of rows [rowFirst, rowEnd) alone (clipped to the bitmap).
template <typename Spans>
bool fillContours(const RasterTarget& t, int64_t rowFirst, int64_t rowEnd, const POINT* points,
                  const INT* counts, int contours, int mode, const Spans& pixel) {
    int maxEdges = countEdges(counts, contours);
    if (maxEdges == 0)
        return true;
    FillEdge inlineEdges[gdiFillInlineEdges];
    ActiveEdge inlineActive[gdiFillInlineEdges];
    FillEdge* edges = inlineEdges;
    ActiveEdge* active = inlineActive;
    std::unique_ptr<FillEdge[]> heapEdges;
    std::unique_ptr<ActiveEdge[]> heapActive;
    if (maxEdges > gdiFillInlineEdges) {
        heapEdges.reset(new (std::nothrow) FillEdge[size_t(maxEdges)]);
        heapActive.reset(new (std::nothrow) ActiveEdge[size_t(maxEdges)]);
        if (!heapEdges || !heapActive)
            return false;
        edges = heapEdges.get();
        active = heapActive.get();
    }
    int edgeCount = collectEdges(t, std::max<int64_t>(rowFirst, 0), std::min(rowEnd, t.height),
                                 points, counts, contours, edges);
    if (edgeCount == 0)
        return true;
    if (mode == WINDING)
        scanEdges<WINDING>(t, edges, active, edgeCount, pixel);
    else
        scanEdges<ALTERNATE>(t, edges, active, edgeCount, pixel);
    return true;
}

} // namespace

bool gdiFillContours(const RasterTarget& t, const POINT* points, const INT* counts, int contours,
                     int mode, uint32_t pixel) {
    return fillContours(t, 0, t.height, points, counts, contours, mode,
                        AllPixels{t.pixels, t.width, pixel});
}

bool gdiFillUncovered(const RasterTarget& t, const MaskedOutput& out, int64_t rowFirst,
                      int64_t rowEnd, const POINT* points, const INT* counts, int contours,
                      int mode, uint32_t pixel) {
    return fillContours(t, rowFirst, rowEnd, points, counts, contours, mode,
                        UncoveredPixels{out, pixel});
}
