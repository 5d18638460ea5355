// The areas that measure a shape against its glyph, on regions whose areas
// are known exactly.
#include "editor/outline/region_overlap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Describes regions as lists of rings, runs regionOverlap on each pair and compares the area of
// the first, of the second and of their common part with known values. Each region is read by its
// own fill rule, so one pair can test both rules. The ratio made from the three areas is tested
// separately, on numbers entered directly.
Ring square(double left, double bottom, double side) {
    return {
        {left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}};
}

// The square [0, 10]^2 turned by 45 degrees about its middle.
Ring turnedSquare() {
    // Half the diagonal of a square of side 10, about 7.07: the distance from the middle to each
    // corner.
    double r = 5 * std::sqrt(2.0);
    return {{5 + r, 5}, {5, 5 + r}, {5 - r, 5}, {5, 5 - r}};
}

struct OverlapCase {
    const char* name;
    std::vector<Ring> first;
    FillRule firstRule;
    std::vector<Ring> second;
    FillRule secondRule;
    double firstArea, secondArea, bothArea;
};

TEST(RegionOverlap, AreasOfKnownRegions) {
    Ring window = square(3, 3, 4);
    // Turned clockwise, the window brings the winding number inside it to 1 - 1 = 0, which nonzero
    // leaves open; unturned it would be 2 and filled. Even-odd ignores direction, so the second
    // region uses the window unturned.
    std::reverse(window.begin(), window.end());
    // The common part is a regular octagon whose sides lie 5 from the middle: 8 * 25 * tan(22.5°),
    // about 82.84.
    const double octagon = 200 * std::sqrt(2.0) - 200;
    const OverlapCase cases[] = {
        {"squares overlapping by a quarter",
         {square(0, 0, 10)},
         FillRule::NonZero,
         {square(5, 5, 10)},
         FillRule::EvenOdd,
         100,
         100,
         25},
        {"apart",
         {square(0, 0, 10)},
         FillRule::NonZero,
         {square(20, 0, 10)},
         FillRule::NonZero,
         100,
         100,
         0},
        {"a square and the same square turned: edges crossing",
         {square(0, 0, 10)},
         FillRule::NonZero,
         {turnedSquare()},
         FillRule::EvenOdd,
         100,
         100,
         octagon},
        {"a window, either way round, against the full square",
         {square(0, 0, 10), window},
         FillRule::NonZero,
         {square(0, 0, 10), square(3, 3, 4)},
         FillRule::EvenOdd,
         84,
         84,
         84},
        {"overlapping rings: nonzero fills their union, even-odd leaves the overlap open",
         {square(0, 0, 10), square(5, 5, 10)},
         FillRule::NonZero,
         {square(0, 0, 10), square(5, 5, 10)},
         FillRule::EvenOdd,
         175,
         150,
         150},
        {"nothing", {}, FillRule::NonZero, {}, FillRule::EvenOdd, 0, 0, 0},
    };
    for (const OverlapCase& c : cases) {
        RegionOverlap overlap = regionOverlap(c.first, c.firstRule, c.second, c.secondRule);
        EXPECT_NEAR(overlap.first, c.firstArea, 1e-9) << c.name;
        EXPECT_NEAR(overlap.second, c.secondArea, 1e-9) << c.name;
        EXPECT_NEAR(overlap.both, c.bothArea, 1e-9) << c.name;
    }
}

TEST(RegionOverlap, IntersectionOverUnion) {
    EXPECT_DOUBLE_EQ((RegionOverlap{100, 100, 25}).intersectionOverUnion(), 25.0 / 175);
    EXPECT_DOUBLE_EQ((RegionOverlap{84, 84, 84}).intersectionOverUnion(), 1.0);
    // Two empty regions have a union of 0; the result must be 0 and not the NaN of 0 / 0.
    EXPECT_DOUBLE_EQ((RegionOverlap{0, 0, 0}).intersectionOverUnion(), 0.0);
    // Rounding in the trapezoid sums: a common area a hair below 0 or above
    // the smaller region's.
    EXPECT_EQ((RegionOverlap{1, 2, -4.5e-16}).intersectionOverUnion(), 0.0);
    // Compared exactly, because EXPECT_DOUBLE_EQ allows a few rounding steps and would let a ratio
    // just above 1 pass.
    EXPECT_EQ((RegionOverlap{3, 3, 3 + 1e-15}).intersectionOverUnion(), 1.0);
}

} // namespace
