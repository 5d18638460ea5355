#include "platform/gdi/line_raster.h"

#include "platform/gdi/rational_step.h"

#include <algorithm>

namespace {

// Steps k over [kFirst, kLast] along the major axis; the minor coordinate is
// minor0 + floor((length - 1 + 2 * delta * k) / (2 * length)), the exact
// crossing delta * k / length rounded half down. Writes the pixels inside the
// bitmap; `plot` maps (major, minor) to a pixel address or null outside.
template <typename Plot>
void walkLine(int64_t major0, int64_t majorSign, int64_t minor0, int64_t delta, int64_t length,
              int64_t kFirst, int64_t kLast, int64_t minorLimit, Plot plot) {
    RationalStep minor;
    minor.start(length - 1, 2 * delta, 2 * length, kFirst);
    for (int64_t k = kFirst; k <= kLast; ++k, minor.next()) {
        int64_t m = minor0 + minor.quotient;
        if (m >= 0 && m < minorLimit)
            plot(major0 + majorSign * k, m);
        else if ((delta >= 0) == (m >= minorLimit))
            return; // moving away from the bitmap: nothing further to draw
    }
}

// The steps k in [0, length) whose major coordinate major0 + sign * k lies in
// [0, limit); false when there are none.
bool clipSteps(int64_t major0, int64_t sign, int64_t length, int64_t limit, int64_t& kFirst,
               int64_t& kLast) {
    if (sign > 0) {
        kFirst = std::max<int64_t>(0, -major0);
        kLast = std::min(length - 1, limit - 1 - major0);
    } else {
        kFirst = std::max<int64_t>(0, major0 - (limit - 1));
        kLast = std::min(length - 1, major0);
    }
    return kFirst <= kLast;
}

} // namespace

void gdiRasterLine(const RasterTarget& t, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
                   uint32_t pixel) {
    x0 += t.originX;
    x1 += t.originX;
    y0 += t.originY;
    y1 += t.originY;
    int64_t dx = x1 - x0;
    int64_t dy = y1 - y0;
    int64_t adx = dx < 0 ? -dx : dx;
    int64_t ady = dy < 0 ? -dy : dy;
    int64_t kFirst = 0;
    int64_t kLast = 0;
    if (adx == 0 && ady == 0)
        return;
    if (adx >= ady) {
        int64_t sign = dx > 0 ? 1 : -1;
        if (!clipSteps(x0, sign, adx, t.width, kFirst, kLast))
            return;
        walkLine(x0, sign, y0, dy, adx, kFirst, kLast, t.height,
                 [&](int64_t x, int64_t y) { t.pixels[y * t.width + x] = pixel; });
    } else {
        int64_t sign = dy > 0 ? 1 : -1;
        if (!clipSteps(y0, sign, ady, t.height, kFirst, kLast))
            return;
        walkLine(y0, sign, x0, dx, ady, kFirst, kLast, t.width,
                 [&](int64_t y, int64_t x) { t.pixels[y * t.width + x] = pixel; });
    }
}
