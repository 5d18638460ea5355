// Random GDI calls with random arguments onto small bitmaps: stale handles,
// handles of the wrong kind, deletion of selected objects, huge coordinates
// and counts. Every call must be refused or done without touching memory
// outside a live bitmap (checked by the sanitizers).
#include "platform/gdi/surface.h"
#include "platform/gdi/trace.h"
#include "platform/win32.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Turns the fuzzer's bytes into arguments, reading front to back. Past the end byte() gives 0
// without moving, so a step that runs out of input still finishes; integer() then gives 0 % 48 - 8
// = -8.
class Input {
  public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    int32_t integer() {
        // Mostly small values near the bitmap, sometimes the extremes.
        switch (byte() % 4) {
        // Gives -8 to 39: on the starting bitmaps, which are at most 20 x 15, or just off their
        // edges.
        case 0:
            return int32_t(byte() % 48) - 8;
        case 1:
            return int32_t(int8_t(byte()));
        default: {
            uint32_t v = 0;
            for (int i = 0; i < 4; ++i)
                v = (v << 8) | byte();
            return int32_t(v);
        }
        }
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// Handles the run has seen, live or deleted, picked at random as arguments,
// and every handle it made, given back at the end so that the fixed tables
// start each run empty.
constexpr int poolSize = 16;
constexpr int maxSteps = 400;
struct Pool {
    HDC dcs[poolSize] = {};
    HGDIOBJ objects[poolSize] = {};
    // Each step keeps at most one handle, so 400 steps and the four starting pairs cannot overrun
    // these arrays.
    HDC madeDcs[maxSteps + 4] = {};
    HGDIOBJ madeObjects[maxSteps + 4] = {};
    int madeDcCount = 0;
    int madeObjectCount = 0;
    HDC dc(Input& in) { return dcs[in.byte() % poolSize]; }
    HGDIOBJ object(Input& in) {
        // The high bit picks a DC in place of an object, so that calls also meet handles of the
        // wrong kind: 0x83 is 131, and 131 % 16 gives dcs[3].
        uint8_t pick = in.byte();
        return pick & 0x80 ? static_cast<HGDIOBJ>(dcs[pick % poolSize]) : objects[pick % poolSize];
    }
    void keep(HDC dc, Input& in) {
        madeDcs[madeDcCount++] = dc;
        dcs[in.byte() % poolSize] = dc;
    }
    void keep(HGDIOBJ object, Input& in) {
        madeObjects[madeObjectCount++] = object;
        objects[in.byte() % poolSize] = object;
    }
    // The pool does not record which call made a DC, so both deletions are tried on each. DCs go
    // first, so that objects are no longer selected into them when deleted.
    void giveBack() {
        for (int i = 0; i < madeDcCount; ++i) {
            DeleteDC(madeDcs[i]);
            gdiDeleteWindowDC(madeDcs[i]);
        }
        for (int i = 0; i < madeObjectCount; ++i)
            DeleteObject(madeObjects[i]);
    }
};

void sink(const char*, void*) {}

void polygonCall(Pool& pool, Input& in) {
    POINT points[64];
    int count = in.byte() % 65;
    for (int i = 0; i < count; ++i)
        points[i] = POINT{in.integer(), in.integer()};
    // A zero byte claims a negative count, such as -5 for 5 points; a positive claim never exceeds
    // the points filled in.
    int claimed = in.byte() == 0 ? -count : count;
    Polygon(pool.dc(in), points, claimed);
}

void regionCall(Pool& pool, Input& in) {
    POINT points[64];
    INT counts[8];
    int contours = in.byte() % 9;
    int total = 0;
    for (int c = 0; c < contours; ++c) {
        // Keeps the sum within points[64]: with 60 taken, the remainder by 5 adds at most 4, and
        // with 64 taken, the remainder by 1 adds 0.
        counts[c] = in.byte() % (65 - total > 0 ? 65 - total : 1);
        total += counts[c];
    }
    for (int i = 0; i < total; ++i)
        points[i] = POINT{in.integer(), in.integer()};
    pool.keep(CreatePolyPolygonRgn(points, counts, contours, in.byte() % 4), in);
}

void step(Pool& pool, Input& in) {
    switch (in.byte() % 17) {
    case 0:
        pool.keep(CreateCompatibleDC(pool.dc(in)), in);
        break;
    case 1:
        // Sides run from -2 to 37, so zero and negative sizes are tried too.
        pool.keep(CreateCompatibleBitmap(pool.dc(in), in.byte() % 40 - 2, in.byte() % 40 - 2), in);
        break;
    case 2:
        SelectObject(pool.dc(in), pool.object(in));
        break;
    case 3:
        DeleteDC(pool.dc(in));
        break;
    case 4:
        DeleteObject(pool.object(in));
        break;
    case 5:
        pool.keep(CreateSolidBrush(COLORREF(in.integer())), in);
        break;
    case 6:
        pool.keep(CreatePen(in.byte() % 3, in.byte() % 3, COLORREF(in.integer())), in);
        break;
    case 7:
        // Indexes run from -1 to 10. A stock handle is kept like a made one, so giveBack() passes
        // it to DeleteObject too.
        pool.keep(GetStockObject(in.byte() % 12 - 1), in);
        break;
    case 8:
        SetPolyFillMode(pool.dc(in), in.byte() % 4);
        break;
    case 9:
        polygonCall(pool, in);
        break;
    case 10:
        regionCall(pool, in);
        break;
    case 11:
        PaintRgn(pool.dc(in), static_cast<HRGN>(pool.object(in)));
        break;
    case 12:
        MoveToEx(pool.dc(in), in.integer(), in.integer(), nullptr);
        break;
    case 13:
        LineTo(pool.dc(in), in.integer(), in.integer());
        break;
    case 14: {
        HDC dest = pool.dc(in);
        int x = in.integer(), y = in.integer(), w = in.integer(), h = in.integer();
        HDC source = pool.dc(in);
        BitBlt(dest, x, y, w, h, source, in.integer(), in.integer(), in.byte() ? SRCCOPY : 0);
        break;
    }
    case 15: {
        HGDIOBJ target = pool.object(in);
        pool.keep(gdiCreateWindowDC(static_cast<HBITMAP>(target), in.integer(), in.integer()), in);
        break;
    }
    case 16:
        gdiDeleteWindowDC(pool.dc(in));
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    Pool pool;
    bool tracing = in.byte() & 1;
    // Set on every run, because the sink outlives the run: without the null, an untraced input
    // would inherit the previous input's tracing.
    gdiSetTraceSink(tracing ? sink : nullptr, nullptr);
    for (int i = 0; i < 4; ++i) {
        HDC dc = CreateCompatibleDC(nullptr);
        // Makes bitmaps of 8 x 6, 12 x 9, 16 x 12 and 20 x 15, each selected into its own DC so
        // that drawing has a target from the first step.
        HBITMAP bitmap = CreateCompatibleBitmap(dc, 8 + 4 * i, 6 + 3 * i);
        SelectObject(dc, bitmap);
        pool.madeDcs[pool.madeDcCount++] = pool.dcs[i] = dc;
        pool.madeObjects[pool.madeObjectCount++] = pool.objects[i] = bitmap;
    }
    for (int steps = 0; steps < maxSteps && !in.empty(); ++steps)
        step(pool, in);
    pool.giveBack();
    return 0;
}
