#include "platform/user/dialog_units.h"
#include "platform/gdi/surface.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int standardDpi = 96;
int screenDpi = standardDpi;

// As Windows' MulDiv: a * b / c rounded to the nearest, halves away from 0.
int mulDiv(int a, int b, int c) {
    int64_t product = static_cast<int64_t>(a) * b;
    int64_t half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

// The dialog font's average character width and height in pixels.
int baseUnitX() {
    return mulDiv(8, screenDpi, standardDpi);
}

int baseUnitY() {
    return mulDiv(16, screenDpi, standardDpi);
}

} // namespace

void userSetScreenDpi(int dpi) {
    screenDpi = std::clamp(dpi, 48, 960);
    gdiSetScreenDpi(screenDpi);
}

RECT dialogUnitsToPixels(const RECT& units) {
    return RECT{mulDiv(units.left, baseUnitX(), 4), mulDiv(units.top, baseUnitY(), 8),
                mulDiv(units.right, baseUnitX(), 4), mulDiv(units.bottom, baseUnitY(), 8)};
}

int iconPixels() {
    return mulDiv(32, screenDpi, standardDpi);
}

int scrollBarPixels() {
    return mulDiv(17, screenDpi, standardDpi);
}
