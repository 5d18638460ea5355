// The glyph in the cell: curves flattened within the tolerance, the cap
// height spanning -50 to 50, the ink centred, glyphs too large for the cell
// shrunk, outlines with numbers that are no numbers left out.
#include "editor/outline/cell_outline.h"

#include "tests/editor/outline/hand_outlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

// Outlines made by hand go through the cell placement, and the tests measure the rings that come
// out: their distance from a true circle, their bounding box, their number and their points. In
// the cell, x 0 is the middle of the ink and y runs from -50 at the baseline to 50 at the cap
// height. The later tests feed in broken or oversized outlines and check what is dropped,
// coarsened or refused.
struct Box {
    // The box starts inside out so that the first point sets all four sides; without any point it
    // stays that way and matches no expected box.
    double left = 1e300, bottom = 1e300, right = -1e300, top = -1e300;
};

Box boxOf(const std::vector<Ring>& rings) {
    Box box;
    for (const Ring& ring : rings) {
        for (OutlinePoint p : ring) {
            box.left = std::min(box.left, p.x);
            box.right = std::max(box.right, p.x);
            box.bottom = std::min(box.bottom, p.y);
            box.top = std::max(box.top, p.y);
        }
    }
    return box;
}

TEST(CellOutline, CurvesAreFlattenedWithinTheTolerance) {
    // A circle of radius 40 in the cell; four cubics stand for it to within
    // 0.03 per cent of the radius.
    std::vector<Ring> rings = cellOutline(glyphOf({circle(0, 50, 40)}));
    ASSERT_EQ(rings.size(), 1u);
    const Ring& ring = rings[0];
    EXPECT_GT(ring.size(), 40u);
    // The circle's centre at height 50 is the middle of the cap height and lands on the cell's
    // origin, so a point's distance from the origin should be 40.
    double worst = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        OutlinePoint a = ring[i], b = ring[(i + 1) % ring.size()];
        // A chord strays furthest from its arc near the middle, so the midpoints are measured as
        // well as the corners. The modulo closes the ring from the last point to the first.
        for (OutlinePoint p : {a, OutlinePoint{(a.x + b.x) / 2, (a.y + b.y) / 2}}) {
            worst = std::max(worst, std::abs(std::hypot(p.x, p.y) - 40));
        }
    }
    EXPECT_LT(worst, flatteningTolerance + 40 * 3e-4);
}

struct PlacementCase {
    const char* name;
    GlyphOutline glyph;
    Box expected;
};

TEST(CellOutline, GlyphsArePlacedAndShrunkToFitTheCell) {
    // In the third case a cap height of 200 halves everything, so 100 units of ink reach from -50
    // to 0. In the fifth, the ink runs from -300 to 300 about the band's middle and shrinks by 99
    // / 300, which makes the half width 10 into 3.3. In the last, 80 units of height become 100,
    // so the width of 40 becomes 50.
    const PlacementCase cases[] = {
        {"a capital spans the cap band, its ink centred",
         glyphOf({rectangle(10, 0, 70, 100)}),
         {-30, -50, 30, 50}},
        {"a descender reaches below the baseline",
         glyphOf({rectangle(0, -30, 40, 60)}),
         {-20, -80, 20, 10}},
        {"the cap height sets the scale",
         glyphOf({rectangle(0, 0, 40, 100)}, 200),
         {-10, -50, 10, 0}},
        {"too wide for the cell: shrunk about the cap band's middle",
         glyphOf({rectangle(0, 0, 200, 100)}),
         {-50, -25, 50, 25}},
        {"too tall: shrunk to reach 99 up and down",
         glyphOf({rectangle(0, -250, 20, 350)}),
         {-3.3, -99, 3.3, 99}},
        {"no cap height: the ink's height spans the band",
         glyphOf({rectangle(0, 0, 40, 80)}, 0),
         {-25, -50, 25, 50}},
    };
    for (const PlacementCase& c : cases) {
        Box box = boxOf(cellOutline(c.glyph));
        EXPECT_NEAR(box.left, c.expected.left, 1e-9) << c.name;
        EXPECT_NEAR(box.bottom, c.expected.bottom, 1e-9) << c.name;
        EXPECT_NEAR(box.right, c.expected.right, 1e-9) << c.name;
        EXPECT_NEAR(box.top, c.expected.top, 1e-9) << c.name;
    }
}

TEST(CellOutline, ContoursWithoutANumberOrAFaceAreLeftOut) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    GlyphOutline glyph =
        glyphOf({rectangle(0, 0, 40, 100), polygonContour({{nan, 0}, {5, 5}, {0, 5}}),
                 polygonContour({{1, 1}, {inf, 2}, {0, 5}}), polygonContour({{1, 1}, {2, 2}})});
    std::vector<Ring> rings = cellOutline(glyph);
    ASSERT_EQ(rings.size(), 1u);
    // One bad number drops its whole contour, and the dropped contours have no part in the
    // centring: the rectangle stands as if it were alone.
    EXPECT_EQ(rings[0], (Ring{{-20, -50}, {20, -50}, {20, 50}, {-20, 50}}));
}

TEST(CellOutline, HugeNumbersStayFinite) {
    const double huge = std::numeric_limits<double>::max();
    // The second rectangle's width is twice the largest double and overflows to infinity. The test
    // does not say how many rings remain, only that their numbers are finite.
    std::vector<Ring> rings =
        cellOutline(glyphOf({rectangle(0, 0, 40, 100), rectangle(-huge, 0, huge, 1)}));
    for (const Ring& ring : rings) {
        for (OutlinePoint p : ring) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        }
    }
}

} // namespace

namespace {

size_t pointsOf(const std::vector<Ring>& rings) {
    size_t points = 0;
    for (const Ring& ring : rings) {
        points += ring.size();
    }
    return points;
}

// A broken font's glyph must not make the editor wait: curves beyond the
// bound are flattened more coarsely, more straight pieces are refused.
TEST(CellOutline, AnOutlineIsBounded) {
    GlyphOutline curves = glyphOf({});
    for (int k = 0; k < 300; ++k) {
        // The radii go from 10 to just under 49 about one centre, so the circles are nested and
        // fit the cap height without shrinking.
        curves.contours.push_back(circle(50, 50, 10 + k * 0.13));
    }
    size_t fine = pointsOf(cellOutline(curves));
    EXPECT_LE(fine, size_t(maxOutlinePoints));
    // An average above eight points for each circle shows that the coarser flattening has not
    // reduced them to crude polygons.
    EXPECT_GT(fine, 300u * 8); // still round

    OutlineContour zigzag{{0, 0}, {}};
    for (int k = 1; k <= maxOutlinePoints; ++k) {
        // Each straight piece moves on in x while y alternates between 1 and 0, so no piece can be
        // merged into its neighbour.
        zigzag.segments.push_back({OutlineSegment::Line, {}, {}, {k * 0.005, double(k % 2)}});
    }
    EXPECT_TRUE(cellOutline(glyphOf({zigzag})).size() == 1);
    // With maxOutlinePoints lines the outline was still accepted; one more and the result is
    // empty, not cut short.
    zigzag.segments.push_back({OutlineSegment::Line, {}, {}, {0, 0}});
    EXPECT_TRUE(cellOutline(glyphOf({zigzag})).empty());
}

} // namespace
