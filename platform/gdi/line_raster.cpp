#include "platform/gdi/line_raster.h"

#include "platform/gdi/coverage_mask.h"
#include "platform/gdi/rational_step.h"

#include <algorithm>
#include <cstdint>

namespace {

// Along the major axis the line takes steps k = 0 .. length - 1 from its
// start; at step k its minor coordinate is
//     minor0 + floor((length - 1 + 2 * delta * k) / (2 * length)),
// the exact crossing delta * k / length rounded half down.
// Pixels are drawn where the major coordinate lies in [majorLow,
// majorLimit) and the minor one in [minorLow, minorLimit).
struct LineAxes {
    int64_t major0, majorSign, majorLow, majorLimit, majorStride;
    int64_t minor0, minorLow, minorLimit, minorStride;
    int64_t delta, length;
};

// Quotients stay 128-bit: for far-away lines they exceed 64 bits.
__int128 floorDiv(__int128 n, __int128 d) {
    if (n >= INT64_MIN && n <= INT64_MAX && d <= INT64_MAX) {
        int64_t q = int64_t(n) / int64_t(d); // the fast common case
        return q * int64_t(d) > int64_t(n) ? q - 1 : q;
    }
    __int128 q = n / d;
    return q * d > n ? q - 1 : q; // d > 0
}

__int128 ceilDiv(__int128 n, __int128 d) {
    return -floorDiv(-n, d);
}

// The step range narrowed by a 128-bit bound; the result stays within the
// 64-bit range it started in.
void raiseFirst(int64_t& kFirst, __int128 bound) {
    if (bound > kFirst)
        kFirst = bound > INT64_MAX ? INT64_MAX : int64_t(bound);
}

void lowerLast(int64_t& kLast, __int128 bound) {
    if (bound < kLast)
        kLast = bound < INT64_MIN ? INT64_MIN : int64_t(bound);
}

// Narrows [kFirst, kLast] to the steps whose major coordinate lies in
// [majorLow, majorLimit).
void clipMajor(const LineAxes& l, int64_t& kFirst, int64_t& kLast) {
    if (l.majorSign > 0) {
        kFirst = std::max<int64_t>(kFirst, l.majorLow - l.major0);
        kLast = std::min<int64_t>(kLast, l.majorLimit - 1 - l.major0);
    } else {
        kFirst = std::max<int64_t>(kFirst, l.major0 - (l.majorLimit - 1));
        kLast = std::min<int64_t>(kLast, l.major0 - l.majorLow);
    }
}

// Narrows [kFirst, kLast] to the steps whose minor coordinate lies in
// [minorLow, minorLimit): with a = length - 1, b = 2 * delta, d = 2 * length
// the conditions are a + b * k >= (minorLow - minor0) * d and
// a + b * k < (minorLimit - minor0) * d.
void clipMinor(const LineAxes& l, int64_t& kFirst, int64_t& kLast) {
    __int128 a = l.length - 1, b = 2 * __int128(l.delta), d = 2 * __int128(l.length);
    __int128 low = (__int128(l.minorLow) - l.minor0) * d;
    __int128 high = (__int128(l.minorLimit) - l.minor0) * d;
    if (b == 0) {
        if (a < low || a >= high)
            kLast = kFirst - 1;
        return;
    }
    if (b > 0) {
        raiseFirst(kFirst, ceilDiv(low - a, b));
        lowerLast(kLast, ceilDiv(high - a, b) - 1);
    } else {
        lowerLast(kLast, floorDiv(a - low, -b));
        raiseFirst(kFirst, floorDiv(a - high, -b) + 1);
    }
}

// Advances one of the interleaved walks by its step. The carry is taken
// without a branch: its pattern follows the slope and would defeat branch
// prediction.
inline void advance(int64_t& at, int64_t& remainder, int64_t step, int64_t stepRemainder,
                    int64_t divisor, int64_t minorStride) {
    remainder += stepRemainder;
    int64_t carry = remainder >= divisor;
    remainder -= divisor & -carry;
    at += step + (minorStride & -carry);
}

// Writes the pixels of steps kFirst .. kLast, all inside the bitmap, as four
// interleaved walks that each visit every fourth step: four independent carry
// chains, which the processor overlaps instead of waiting on one chain from
// pixel to pixel.
// The writer is a local copy, so that what it keeps stays in registers.
template <typename Pixels> void walk(Pixels out, const LineAxes& l, int64_t kFirst, int64_t kLast) {
    int64_t at[4], remainder[4];
    RationalStep minor;
    for (int j = 0; j < 4; ++j) {
        minor.start(l.length - 1, 2 * l.delta, 2 * l.length, kFirst + j);
        at[j] = (l.major0 + l.majorSign * (kFirst + j)) * l.majorStride +
                (l.minor0 + minor.quotient) * l.minorStride;
        remainder[j] = minor.remainder;
    }
    minor.start(0, 8 * l.delta, 2 * l.length, 1); // four steps: 4 * b = q * d + r
    const int64_t step = 4 * l.majorSign * l.majorStride + minor.quotient * l.minorStride;
    const int64_t stepRemainder = minor.remainder, divisor = minor.divisor;
    const int64_t minorStride = l.minorStride;
    int64_t at0 = at[0], at1 = at[1], at2 = at[2], at3 = at[3];
    int64_t r0 = remainder[0], r1 = remainder[1], r2 = remainder[2], r3 = remainder[3];
    int64_t k = kFirst;
    for (; k + 3 <= kLast; k += 4) {
        out(at0);
        out(at1);
        out(at2);
        out(at3);
        advance(at0, r0, step, stepRemainder, divisor, minorStride);
        advance(at1, r1, step, stepRemainder, divisor, minorStride);
        advance(at2, r2, step, stepRemainder, divisor, minorStride);
        advance(at3, r3, step, stepRemainder, divisor, minorStride);
    }
    const int64_t rest[3] = {at0, at1, at2};
    for (int j = 0; k + j <= kLast; ++j)
        out(rest[j]);
    out.finish();
}

template <typename Pixels> void drawClipped(const Pixels& out, const LineAxes& l) {
    int64_t kFirst = 0;
    int64_t kLast = l.length - 1;
    clipMajor(l, kFirst, kLast);
    if (kFirst <= kLast)
        clipMinor(l, kFirst, kLast);
    if (kFirst <= kLast)
        walk(out, l, kFirst, kLast);
}

// Every pixel of the line, or (`Uncovered`) only those a coverage mask has
// not given a colour yet, which it then has.
struct AllPixels {
    uint32_t* pixels;
    uint32_t pixel;
    void operator()(int64_t at) const { pixels[at] = pixel; }
    void finish() const {}
};

struct UncoveredPixels {
    MaskedOutput out;
    uint32_t pixel;
    // Inlined into the walk, so that nothing of it goes through memory.
    [[gnu::always_inline]] void operator()(int64_t at) const {
        if (out.mask->claim(at))
            *out.at(at) = pixel;
    }
    void finish() const {}
};

// Both ends are clipped before any step is taken, so the cost follows the
// pixels inside the bitmap, not the length of the line.
// Rows [rowFirst, rowEnd) of the bitmap alone.
template <typename Pixels>
void rasterLine(const RasterTarget& t, int64_t rowFirst, int64_t rowEnd, int64_t x0, int64_t y0,
                int64_t x1, int64_t y1, const Pixels& out) {
    x0 += t.originX;
    x1 += t.originX;
    y0 += t.originY;
    y1 += t.originY;
    int64_t dx = x1 - x0;
    int64_t dy = y1 - y0;
    int64_t adx = dx < 0 ? -dx : dx;
    int64_t ady = dy < 0 ? -dy : dy;
    if (adx == 0 && ady == 0)
        return;
    rowFirst = std::max<int64_t>(rowFirst, 0);
    rowEnd = std::min(rowEnd, t.height);
    if (adx >= ady)
        drawClipped(out, LineAxes{x0, dx > 0 ? 1 : -1, 0, t.width, 1, y0, rowFirst, rowEnd, t.width,
                                  dy, adx});
    else
        drawClipped(out, LineAxes{y0, dy > 0 ? 1 : -1, rowFirst, rowEnd, t.width, x0, 0, t.width, 1,
                                  dx, ady});
}

} // namespace

void gdiRasterLine(const RasterTarget& t, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
                   uint32_t pixel) {
    rasterLine(t, 0, t.height, x0, y0, x1, y1, AllPixels{t.pixels, pixel});
}

void gdiRasterLineUncovered(const RasterTarget& t, const MaskedOutput& out, int64_t rowFirst,
                            int64_t rowEnd, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
                            uint32_t pixel) {
    rasterLine(t, rowFirst, rowEnd, x0, y0, x1, y1, UncoveredPixels{out, pixel});
}
