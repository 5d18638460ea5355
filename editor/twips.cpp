/*
 * Turns twips into pixels at the screen's density and builds window rectangles, sizes and
 * positions from them. The conversions share one rounding rule and one density, which is read on
 * first use and then kept.
 */
#include "editor/twips.h"

#include <algorithm>

namespace {

constexpr int twipsPerInch = 1440;
constexpr int captionTwips = 19 * 15;
constexpr int borderTwips = 3 * 15;

// The screen's, as a memory context of it tells; it stays for the run.
int screenDpi() {
    static const int dpi = [] {
        HDC memory = CreateCompatibleDC(nullptr);
        int found = GetDeviceCaps(memory, LOGPIXELSX);
        DeleteDC(memory);
        return found > 0 ? found : 96;
    }();
    return dpi;
}

// As Windows' MulDiv: rounded to the nearest, halves away from 0.
int scaled(int twips, int dpi) {
    long long product = static_cast<long long>(twips) * dpi;
    // Half the divisor, added away from 0 before the truncating division: 100 twips at 96 dpi give
    // (9600 + 720) / 1440 = 7, and -100 give -7.
    long long half = twipsPerInch / 2;
    return static_cast<int>(product >= 0 ? (product + half) / twipsPerInch
                                         : (product - half) / twipsPerInch);
}

} // namespace

int twipsToPixels(int twips) {
    return scaled(twips, screenDpi());
}

RECT twipsRect(int left, int top, int width, int height) {
    return RECT{twipsToPixels(left), twipsToPixels(top), twipsToPixels(left + width),
                twipsToPixels(top + height)};
}

SIZE windowSizeForTwips(DWORD style, int outerWidth, int outerHeight, SIZE contents) {
    // Takes the design's own frame off before converting: an outer width of 3000 twips leaves
    // 2910, or 194 pixels at 96 dpi.
    int width = std::max<int>(outerWidth - 2 * borderTwips, contents.cx);
    int height = std::max<int>(outerHeight - captionTwips - 2 * borderTwips, contents.cy);
    RECT outer{0, 0, twipsToPixels(width), twipsToPixels(height)};
    // Grows the rectangle outwards, so left and top can turn negative and the size must be taken
    // as a difference.
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

POINT centredOver(HWND owner, SIZE size) {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (owner != nullptr) {
        GetWindowRect(owner, &area);
    }
    int x = area.left + (area.right - area.left - size.cx) / 2;
    int y = area.top + (area.bottom - area.top - size.cy) / 2;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires; a
    // window wider than the screen starts at 0.
    x = std::clamp<int>(x, 0, std::max<int>(0, GetSystemMetrics(SM_CXSCREEN) - size.cx));
    y = std::clamp<int>(y, 0, std::max<int>(0, GetSystemMetrics(SM_CYSCREEN) - size.cy));
    return POINT{x, y};
}
