// The pixel rules checked against a direct reading of them, pixel by pixel,
// over many small shapes crossing every edge of the bitmap and drawn through
// window contexts with shifted origins:
// - a line takes one pixel for each step along its major axis, from its start
//   up to but not including its end; across the line the pixel is the exact
//   crossing rounded to nearest, halves going to the smaller coordinate;
// - a fill takes pixel (x, y) when the point (x, y) is inside: an edge from
//   (x0, y0) to (x1, y1) with y0 < y1 counts for rows y0 <= y < y1 when its
//   crossing lies at or left of x, with +1 or -1 by its direction.
#include "memory_surface.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr int width = 9;
constexpr int height = 7;

// floor(n / d) for d > 0.
long long floorDiv(long long n, long long d) {
    return n / d - (n % d != 0 && n < 0);
}

std::vector<bool> linePixels(int x0, int y0, int x1, int y1) {
    std::vector<bool> on(width * height);
    int dx = x1 - x0, dy = y1 - y0;
    bool xMajor = std::abs(dx) >= std::abs(dy);
    int length = xMajor ? std::abs(dx) : std::abs(dy);
    for (int k = 0; k < length; ++k) {
        int x, y;
        if (xMajor) {
            x = x0 + (dx > 0 ? k : -k);
            // y0 + dy * k / length rounded half down: ceil(v - 1/2).
            y = y0 - int(floorDiv(-(2LL * dy * k - length), 2LL * length));
        } else {
            y = y0 + (dy > 0 ? k : -k);
            x = x0 - int(floorDiv(-(2LL * dx * k - length), 2LL * length));
        }
        if (x >= 0 && x < width && y >= 0 && y < height)
            on[y * width + x] = true;
    }
    return on;
}

std::vector<bool> fillPixels(const std::vector<POINT>& points, const std::vector<INT>& counts,
                             int mode) {
    std::vector<bool> on(width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int winding = 0;
            size_t first = 0;
            for (INT n : counts) {
                for (INT k = 0; k < n; ++k) {
                    POINT a = points[first + k], b = points[first + (k + 1) % n];
                    int direction = 1;
                    if (a.y > b.y) {
                        std::swap(a, b);
                        direction = -1;
                    }
                    if (y < a.y || y >= b.y)
                        continue;
                    // crossing a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y) <= x
                    long long lhs = 1LL * a.x * (b.y - a.y) + 1LL * (b.x - a.x) * (y - a.y);
                    if (lhs <= 1LL * x * (b.y - a.y))
                        winding += direction;
                }
                first += size_t(n);
            }
            on[y * width + x] = mode == WINDING ? winding != 0 : (winding & 1) != 0;
        }
    return on;
}

std::vector<bool> drawn(const MemorySurface& s) {
    std::vector<bool> on(width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            on[y * width + x] = s.at(x, y) != 0xffffff;
    return on;
}

std::string picture(const std::vector<bool>& on) {
    std::string text;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            text += on[y * width + x] ? '#' : '.';
        text += '\n';
    }
    return text;
}

TEST(PixelRules, EveryLineBetweenPointsAroundTheBitmap) {
    for (int x0 = -5; x0 <= width + 4; ++x0)
        for (int y0 = -5; y0 <= height + 4; ++y0)
            for (int x1 = -5; x1 <= width + 4; ++x1)
                for (int y1 = -5; y1 <= height + 4; ++y1) {
                    MemorySurface s(width, height);
                    MoveToEx(s.dc(), x0, y0, nullptr);
                    LineTo(s.dc(), x1, y1);
                    std::vector<bool> expected = linePixels(x0, y0, x1, y1);
                    ASSERT_EQ(drawn(s), expected)
                        << x0 << " " << y0 << " -> " << x1 << " " << y1 << "\n"
                        << picture(expected) << "\n"
                        << picture(drawn(s));
                }
}

TEST(PixelRules, RandomPolyPolygonsUnderBothFillModes) {
    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> coordinate(-6, 15), contourCount(1, 3), pointCount(1, 7),
        shift(-3, 3);
    for (int trial = 0; trial < 3000; ++trial) {
        std::vector<POINT> points;
        std::vector<INT> counts;
        for (int c = contourCount(random); c > 0; --c) {
            counts.push_back(pointCount(random));
            for (int k = 0; k < counts.back(); ++k)
                points.push_back(POINT{coordinate(random), coordinate(random)});
        }
        int mode = trial % 2 ? WINDING : ALTERNATE;
        // Drawn through a window context whose origin lies at (ox, oy) in the
        // bitmap: the expected pixels are those of the shifted points.
        int ox = shift(random), oy = shift(random);
        std::vector<POINT> shifted = points;
        for (POINT& p : shifted)
            p = POINT{p.x + ox, p.y + oy};
        std::vector<bool> expected = fillPixels(shifted, counts, mode);

        MemorySurface s(width, height);
        HDC window = gdiCreateWindowDC(s.bitmap(), ox, oy);
        HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
        HGDIOBJ old = SelectObject(window, brush);
        HRGN region = CreatePolyPolygonRgn(points.data(), counts.data(), int(counts.size()), mode);
        PaintRgn(window, region);
        DeleteObject(region);
        SelectObject(window, old);
        DeleteObject(brush);
        gdiDeleteWindowDC(window);
        ASSERT_EQ(drawn(s), expected) << "trial " << trial << "\n"
                                      << picture(expected) << "\n"
                                      << picture(drawn(s));
    }
}

} // namespace
