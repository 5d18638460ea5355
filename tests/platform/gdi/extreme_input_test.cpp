// Any 32-bit coordinates, counts and extents: exact pictures where the
// result is defined, no crash or undefined behaviour anywhere (the sanitizer
// build runs these too).
#include "memory_surface.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Drawing, region and copy calls get coordinates at or near the ends of the int range, and small
// bitmaps show what reached them. Most tests draw through a MemorySurface and compare its picture,
// where '.' is the background, '#' black and 'o' any other colour. Differences between such
// coordinates reach 2^32 - 1, so the expected pictures hold only if the arithmetic behind them is
// wider than 32 bits. Refused calls are checked by their result, and where a picture is compared
// as well, it must be unchanged.
TEST(ExtremeInput, LinesAcrossTheWholeCoordinateRangeAreExact) {
    // In the last case y = -1 - x, so at x = 0 the line is already on row -1 and misses the bitmap
    // by one pixel.
    struct Case {
        int x0, y0, x1, y1;
        const char* picture;
    } cases[] = {
        {-2000000000, 1, 2000000000, 1, "......\n######\n......\n......\n"},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, "#.....\n.#....\n..#...\n...#..\n"},
        {INT_MAX, INT_MAX, INT_MIN, INT_MIN, "#.....\n.#....\n..#...\n...#..\n"},
        {2, INT_MIN, 2, INT_MAX, "..#...\n..#...\n..#...\n..#...\n"},
        // Slope 3 / (2^32 - 1): the row is 1.5 plus a sliver, so row 2.
        {INT_MIN, 0, INT_MAX, 3, "......\n......\n######\n......\n"},
        {INT_MIN, INT_MAX, INT_MAX, INT_MIN, "......\n......\n......\n......\n"},
    };
    for (const Case& c : cases) {
        MemorySurface s(6, 4);
        MoveToEx(s.dc(), c.x0, c.y0, nullptr);
        EXPECT_TRUE(LineTo(s.dc(), c.x1, c.y1));
        EXPECT_EQ(s.picture(), c.picture) << c.x0 << " " << c.y0 << " " << c.x1 << " " << c.y1;
    }
}

// The border lies on the outermost coordinates, far from the 5 x 3 bitmap, so only the brush's
// blue shows.
TEST(ExtremeInput, PolygonOverTheWholeRangeFillsEveryPixel) {
    MemorySurface s(5, 3);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(s.dc(), brush);
    POINT corners[4] = {
        {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    SetPolyFillMode(s.dc(), WINDING);
    EXPECT_TRUE(Polygon(s.dc(), corners, 4));
    EXPECT_EQ(s.picture(), "ooooo\nooooo\nooooo\n");
    SelectObject(s.dc(), old);
    DeleteObject(brush);
}

// The array holds one point, so the count has to be refused before a second is read. Two points
// are enough for Polygon to succeed.
TEST(ExtremeInput, PolygonWithTooFewPointsFailsAndDrawsNothing) {
    MemorySurface s(4, 4);
    POINT one[1] = {{1, 1}};
    for (int count : {0, 1, -1, INT_MIN})
        EXPECT_FALSE(Polygon(s.dc(), one, count)) << count;
    EXPECT_FALSE(Polygon(s.dc(), nullptr, 4));
    EXPECT_EQ(s.picture(), "....\n....\n....\n....\n");
}

TEST(ExtremeInput, ThousandsOfCollinearPointsDrawTheirRectangle) {
    std::vector<POINT> perimeter;
    for (int x = 2; x < 40; ++x)
        perimeter.push_back({x, 3});
    for (int y = 3; y < 20; ++y)
        perimeter.push_back({40, y});
    // i * 38 / 2999 runs from 0 to 38 in whole steps, so x goes from 40 down to 2 and the 3000
    // points share 39 positions.
    for (int i = 0; i < 3000; ++i) // many points along the bottom edge, some repeated
        perimeter.push_back({40 - i * 38 / 2999, 20});
    for (int y = 20; y > 3; --y)
        perimeter.push_back({2, y});
    POINT corners[4] = {{2, 3}, {40, 3}, {40, 20}, {2, 20}};
    MemorySurface many(44, 24), four(44, 24);
    EXPECT_TRUE(Polygon(many.dc(), perimeter.data(), int(perimeter.size())));
    EXPECT_TRUE(Polygon(four.dc(), corners, 4));
    // White fill on a white bitmap cannot be seen, so this compares the borders; the region
    // painted on black below shows the fill.
    EXPECT_EQ(many.picture(0), four.picture(0));
    HRGN region = CreatePolyPolygonRgn(perimeter.data(),
                                       std::vector<INT>{int(perimeter.size())}.data(), 1, WINDING);
    MemorySurface painted(44, 24, 0);
    EXPECT_TRUE(PaintRgn(painted.dc(), region));
    DeleteObject(region);
    // The fill stops short of the right and bottom edges: it covers x from 2 to 39 and y from 3 to
    // 19, so (39, 19) is its last pixel.
    EXPECT_EQ(painted.at(2, 3), 0xffffffu);
    EXPECT_EQ(painted.at(39, 19), 0xffffffu);
    EXPECT_EQ(painted.at(40, 19), 0u);
    EXPECT_EQ(painted.at(39, 20), 0u);
}

TEST(ExtremeInput, RegionCreationRefusesBadContoursAndAcceptsEmptyOnes) {
    POINT points[3] = {{1, 1}, {3, 1}, {2, 3}};
    INT one = 1, two = 2, three = 3, negative = -1;
    // The counts add up to 2^24 + 1 points while the array holds three, so reading them before the
    // refusal would run off its end.
    INT huge[2] = {1 << 24, 1};
    struct Case {
        const POINT* points;
        const INT* counts;
        int polygons;
        int mode;
        bool made;
    } cases[] = {
        {nullptr, nullptr, 0, ALTERNATE, true}, // empty: paints nothing
        {points, &one, 1, ALTERNATE, true},     // a point encloses nothing
        {points, &two, 1, WINDING, true},       // nor do two
        {points, &three, 1, ALTERNATE, true},
        {points, &three, -1, ALTERNATE, false},
        {points, &negative, 1, ALTERNATE, false},
        {points, &three, 1, 0, false},
        {points, &three, 1, 3, false},
        {points, nullptr, 1, ALTERNATE, false},
        {nullptr, &three, 1, ALTERNATE, false},
        {points, huge, 2, ALTERNATE, false}, // too many points: refused before any is read
    };
    for (const Case& c : cases) {
        HRGN region = CreatePolyPolygonRgn(c.points, c.counts, c.polygons, c.mode);
        EXPECT_EQ(region != nullptr, c.made) << c.polygons << " " << c.mode;
        if (region == nullptr)
            continue;
        MemorySurface s(4, 4, 0);
        EXPECT_TRUE(PaintRgn(s.dc(), region));
        // The empty case has no counts, so the pointer is tested first. The triangle's row 1 spans
        // x from 1 up to but not including 3, which takes in pixel (2, 1).
        bool enclosesArea = c.counts != nullptr && *c.counts == 3;
        EXPECT_EQ(s.at(2, 1) != 0, enclosesArea);
        DeleteObject(region);
    }
}

// Origin and coordinate are added before clipping, and the sum can need 33 bits: INT_MIN - INT_MAX
// is -(2^32 - 1). The line starts on bitmap pixel (0, 0) and runs left, so it marks just that one.
TEST(ExtremeInput, WindowOriginsAndCoordinatesAtTheLimitsAddWithoutOverflow) {
    MemorySurface s(4, 4);
    HDC window = gdiCreateWindowDC(s.bitmap(), -INT_MAX, -INT_MAX);
    MoveToEx(window, INT_MAX, INT_MAX, nullptr); // bitmap (0, 0)
    LineTo(window, INT_MIN, INT_MAX);
    POINT far[4] = {
        {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MIN + 1}, {INT_MIN, INT_MIN}};
    EXPECT_TRUE(Polygon(window, far, 4));
    EXPECT_EQ(s.picture(), "#...\n....\n....\n....\n");
    gdiDeleteWindowDC(window);
    window = gdiCreateWindowDC(s.bitmap(), INT_MAX, INT_MIN);
    EXPECT_TRUE(Polygon(window, far, 4));
    // The target's columns end before 0 and its rows start at INT_MAX, so nothing is copied, yet
    // the call still succeeds.
    EXPECT_TRUE(
        BitBlt(s.dc(), INT_MIN, INT_MAX, INT_MAX, INT_MAX, window, INT_MAX, INT_MIN, SRCCOPY));
    gdiDeleteWindowDC(window);
    EXPECT_EQ(s.picture(), "#...\n....\n....\n....\n");
}

// Clipping has to move both rectangles together. In the fifth case target x = 2 pairs with source
// x = -1, so the source's column 0 lands on x = 3 and its column 1 falls off the right edge.
// Target pixels with no source pixel keep their colour. Negative extents fail, while a copy
// clipped to nothing succeeds.
TEST(ExtremeInput, BlockCopiesClipAtEveryEdgeOfBothBitmaps) {
    struct Case {
        int x, y, width, height, sourceX, sourceY;
        BOOL result;
        const char* picture; // 'o' where the source's pixels arrived
    } cases[] = {
        {-5, -5, INT_MAX, INT_MAX, -5, -5, TRUE, "oo..\noo..\n....\n"},
        {INT_MAX, 0, INT_MAX, 1, 0, 0, TRUE, "....\n....\n....\n"},
        {INT_MIN, 0, INT_MAX, 3, INT_MIN, 0, TRUE, "....\n....\n....\n"},
        {1, 1, INT_MAX, INT_MAX, INT_MIN, INT_MIN, TRUE, "....\n....\n....\n"},
        {2, 1, 5, 5, -1, 0, TRUE, "....\n...o\n...o\n"},
        {0, 0, -1, 2, 0, 0, FALSE, "....\n....\n....\n"},
        {0, 0, 2, INT_MIN, 0, 0, FALSE, "....\n....\n....\n"},
    };
    MemorySurface source(2, 2, 0x00ff00);
    for (const Case& c : cases) {
        MemorySurface s(4, 3);
        EXPECT_EQ(
            BitBlt(s.dc(), c.x, c.y, c.width, c.height, source.dc(), c.sourceX, c.sourceY, SRCCOPY),
            c.result);
        EXPECT_EQ(s.picture(), c.picture) << c.x << " " << c.y << " " << c.sourceX;
    }
    MemorySurface s(4, 3);
    // Both contexts are live and the rectangle fits, so the operation code is the only ground for
    // refusal.
    EXPECT_FALSE(BitBlt(s.dc(), 0, 0, 2, 2, source.dc(), 0, 0, 0x00EE0086)); // only SRCCOPY
}

} // namespace
