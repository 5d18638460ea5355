// The scene layout: contour normalisation, placement in the row, wall tables,
// perspective, travel limits, thickness and colours.

#include "layout_test_fixture.h"
#include "viewer/render/layout.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <utility>

namespace {

// Runs layoutScene() on shapes and settings held in the global scene and settings, then reads the
// resulting tables back from the same globals. The layout rewrites its input in place: outlines
// are reordered, scaled and shifted, and the thickness and slot colours may be replaced. A test
// that runs several cases therefore calls resetRenderer() before it sets up the next one, and
// loads shapes and changes settings after that call, because it clears both globals. Slots, points
// and contours count from 1, while the vectors of expected values count from 0.
class LayoutTest : public ::testing::Test {
  protected:
    void SetUp() override { resetRenderer(); }
    // resetRenderer() sets the tick count to 0, which is state outside the scene and would
    // otherwise outlive the test.
    void TearDown() override { useSystemTickCount(); }
};

// Both lists are in point order, so a contour with the right points but another start or direction
// does not match.
struct NormaliseCase {
    std::string name;
    std::vector<OutlinePoint> given;
    std::vector<OutlinePoint> expected;
};

// With sizes of 10 and one slot, scaling and offset change nothing, so differences between given
// and expected come from the reordering alone. In "reversed from the middle" the start is point 3,
// (40, 40), and the walk goes backwards through the given points: 3, 2, 1, 5, 4.
TEST_F(LayoutTest, ContoursStartAtTheirRightmostPointAndRunClockwise) {
    const std::vector<OutlinePoint> square = {{40, 40}, {40, -40}, {-40, -40}, {-40, 40}};
    const std::vector<NormaliseCase> cases = {
        {"already normalised", square, square},
        {"reversed", {{40, 40}, {-40, 40}, {-40, -40}, {40, -40}}, square},
        {"rotated", {{-40, 40}, {40, 40}, {40, -40}, {-40, -40}}, square},
        // Start point in the middle and counter-clockwise: rotated and reversed.
        {"reversed from the middle",
         {{-40, -40}, {40, -40}, {40, 40}, {-40, 40}, {-60, 0}},
         {{40, 40}, {40, -40}, {-40, -40}, {-60, 0}, {-40, 40}}},
        // Of two points with the greatest x the higher comes first; of
        // identical points the lower number.
        {"highest of the rightmost",
         {{0, 0}, {30, -10}, {30, 10}, {30, 10}, {-5, 5}},
         {{30, 10}, {30, -10}, {0, 0}, {-5, 5}, {30, 10}}},
    };
    for (const NormaliseCase& c : cases) {
        // loadShape() writes only as many points as the shape has, so without the reset the rest
        // of a longer earlier outline would stay in the tables.
        resetRenderer();
        loadShape(1, singleContour(c.given));
        layoutScene();
        EXPECT_EQ(outlineOf(1), c.expected) << c.name;
    }
}

// The hole is stored in the same direction as the outer square, from (20, 20) down to (20, -20),
// and stays so: holes are normalised clockwise too, not against the outer contour.
TEST_F(LayoutTest, SquareWithHoleIsAlreadyNormalised) {
    loadShape(1, squareWithHole());
    layoutScene();
    EXPECT_EQ(outlineOf(1), squareWithHole().points);
}

// These are the points of the "rotated" case above, which a range of 1 to 4 would reorder to start
// at (40, 40). The range 4 to 1 is what keeps them in place.
TEST_F(LayoutTest, ContourWhoseFirstPointExceedsItsLastIsLeftAsItIs) {
    TestShape shape = singleContour({{-40, 40}, {40, 40}, {40, -40}, {-40, -40}});
    shape.contours = {{4, 1}};
    loadShape(1, shape);
    layoutScene();
    EXPECT_EQ(outlineOf(1), shape.points);
}

struct OffsetCase {
    int32_t slotCount;
    std::vector<int32_t> offsets;
};

// The offset of slot s is 5 × size × (1 - count) + 10 × size × (s - 1). For two slots of size 10
// that is -50 for the first and -50 + 100 = 50 for the second. Points 1 and 3 of the square have x
// = 40 and x = -40, so both sides must move by the same amount.
TEST_F(LayoutTest, RowIsCentredOnTheGroupCentre) {
    const std::vector<OffsetCase> cases = {
        {1, {0}},
        {2, {-50, 50}},
        {3, {-100, 0, 100}},
    };
    for (const OffsetCase& c : cases) {
        resetRenderer();
        settings.slotCount = c.slotCount;
        for (int s = 1; s <= c.slotCount; ++s) {
            loadShape(s, squareWithHole());
        }
        layoutScene();
        for (int s = 1; s <= c.slotCount; ++s) {
            const int32_t offset = c.offsets[s - 1];
            EXPECT_EQ(scene.slotOffsetX[s], offset) << c.slotCount << " slots, slot " << s;
            EXPECT_EQ(scene.outlineX[s][1], 40 + offset) << c.slotCount << " slots, slot " << s;
            EXPECT_EQ(scene.outlineX[s][3], -40 + offset) << c.slotCount << " slots, slot " << s;
        }
    }
}

struct ScaleCase {
    int32_t x;
    int32_t y;
    int32_t horizontalSize;
    int32_t verticalSize;
    int32_t slotCount;
    OutlinePoint expected; // point 1 of slot 1
};

// Each coordinate is multiplied by its size, divided by 10 with truncation towards zero, and only
// x then gets the slot offset. In the first case -15 × 3 / 10 gives -4, where rounding down would
// give -5.
TEST_F(LayoutTest, ScaledValuesAreTruncatedBeforeTheOffsetIsAdded) {
    const std::vector<ScaleCase> cases = {
        {-15, -15, 3, 3, 1, {-4, -4}},
        // 45 / 10 = 4, then the offset -15: -11; dividing after the offset
        // would give (45 - 150) / 10 = -10.
        {15, 25, 3, 7, 2, {-11, 17}},
        // x × horizontalSize = 2^31 wraps to -2^31, as 32-bit products do.
        {2, 1, 1 << 30, 10, 1, {-214748364, 1}},
    };
    for (const ScaleCase& c : cases) {
        resetRenderer();
        settings.horizontalSize = c.horizontalSize;
        settings.verticalSize = c.verticalSize;
        settings.slotCount = c.slotCount;
        for (int s = 1; s <= c.slotCount; ++s) {
            loadShape(s, singleContour({{c.x, c.y}}));
        }
        layoutScene();
        EXPECT_EQ(outlineOf(1)[0], c.expected) << c.x << " × " << c.horizontalSize;
    }
}

// The quad holds point numbers: with n points in the slot, 1 to n are the front points and n + 1
// to 2n their back copies.
struct WallExpectation {
    int point;
    int32_t holeFlag;
    std::array<int32_t, 4> quad;
    int32_t hullEdge;
};

// With n = 8, the outer wall at point 1 is back 9, front 1, front 2, back 10. A hole wall lists
// its corners the other way round: point 5 gives back 13, back 14, front 6, front 5. Points 4 and
// 8 close their own contours, returning to 1 and 5. The hole's edges have outline points on both
// sides of them, so their hullEdge is 0.
TEST_F(LayoutTest, SquareWithHoleWalls) {
    loadShape(1, squareWithHole());
    layoutScene();
    const std::vector<WallExpectation> walls = {
        {1, 0, {9, 1, 2, 10}, 1},  {2, 0, {10, 2, 3, 11}, 1}, {3, 0, {11, 3, 4, 12}, 1},
        {4, 0, {12, 4, 1, 9}, 1},  {5, 1, {13, 14, 6, 5}, 0}, {6, 1, {14, 15, 7, 6}, 0},
        {7, 1, {15, 16, 8, 7}, 0}, {8, 1, {16, 13, 5, 8}, 0},
    };
    for (const WallExpectation& w : walls) {
        const WallQuad& wall = scene.wallQuads[1][w.point];
        EXPECT_EQ(wall.holeFlag, w.holeFlag) << "point " << w.point;
        // The quad is a built-in array; copying it into a std::array makes the comparison go
        // element by element.
        EXPECT_EQ(std::to_array(wall.quad), w.quad) << "point " << w.point;
        EXPECT_EQ(scene.hullEdge[1][w.point], w.hullEdge) << "point " << w.point;
    }
}

using Edge = std::pair<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>>;

// The edges of the slot whose hullEdge is 0, each as its pair of end points.
std::set<Edge> innerEdges(int slot) {
    std::set<Edge> edges;
    const int n = scene.pointCount[slot];
    for (int k = 1; k <= n; ++k) {
        if (scene.hullEdge[slot][k] != 0) {
            continue;
        }
        // An outer wall's corners 2 and 3 are the edge's front points.
        const int next = scene.wallQuads[slot][k].quad[2];
        std::pair<int32_t, int32_t> a = {scene.outlineX[slot][k], scene.outlineY[slot][k]};
        std::pair<int32_t, int32_t> b = {scene.outlineX[slot][next], scene.outlineY[slot][next]};
        // The smaller end point goes first, so an edge is the same set member whichever way the
        // contour runs.
        edges.insert(a < b ? Edge{a, b} : Edge{b, a});
    }
    return edges;
}

// The L is given counter-clockwise, so the layout renumbers its points; comparing edges by
// coordinates keeps the expectation independent of that. The line y = 10 has (0, 0) on one side
// and (10, 20) on the other, and x = 10 likewise separates (0, 0) from (20, 0), so neither edge
// lies on the hull.
TEST_F(LayoutTest, EdgesMeetingAtTheInnerCornerOfAnLAreNotHullEdges) {
    loadShape(1, lShape());
    layoutScene();
    const std::set<Edge> expected = {{{10, 10}, {10, 20}}, {{10, 10}, {20, 10}}};
    EXPECT_EQ(innerEdges(1), expected);
    // Every wall joins a point to a neighbour along the closed outline.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(scene.wallQuads[1][k].holeFlag, 0);
        // The remainder takes the last point back to the first: 6 % 6 + 1 = 1.
        EXPECT_EQ(scene.wallQuads[1][k].quad[2], k % 6 + 1) << "point " << k;
    }
}

// Without the rounding, (21, 27) would count as just below the line while (0, 10) is above it, and
// the edge would be taken for an inner one.
TEST_F(LayoutTest, HullTestComparesWithTheLineRoundedToNineDigits) {
    // On the line through (7, 9) and (0, 0), (9 / 7) × 21 + 0 is
    // 27.000000000000004 in double; rounded to nine digits it is 27, so
    // (21, 27) lies on the line and only (0, 10) lies off it: a hull edge.
    const std::vector<OutlinePoint> points = {{21, 27}, {7, 9}, {0, 0}, {0, 10}};
    loadShape(1, singleContour(points));
    layoutScene();
    // The edge under test is looked up by number, so (7, 9) must still be point 2 after
    // normalisation.
    EXPECT_EQ(outlineOf(1), points);
    EXPECT_EQ(scene.hullEdge[1][2], 1);
}

struct WindingCase {
    std::string name;
    std::vector<OutlinePoint> points;
    int32_t expected;
};

// The flag is 0 for a right turn at point 2 and 1 for a left turn or none, judged on the clockwise
// outline. With fewer than three points there is no turn, and the flag is 0.
TEST_F(LayoutTest, WindingFlagFollowsTheTurnAtPointTwo) {
    const std::vector<WindingCase> cases = {
        {"clockwise square", {{40, 40}, {40, -40}, {-40, -40}, {-40, 40}}, 0},
        {"straight at point 2", {{40, 40}, {40, 0}, {40, -40}, {-40, 0}}, 1},
        {"concave at point 2", {{40, 40}, {0, 0}, {40, -40}, {-40, 0}}, 1},
        {"two points", {{40, 40}, {40, -40}}, 0},
        {"no points", {}, 0},
    };
    for (const WindingCase& c : cases) {
        resetRenderer();
        // A value the layout never produces shows that a 0 was written and not merely left by the
        // reset. It has to come after resetRenderer(), which clears the flag.
        scene.windingFlag[1] = 7;
        loadShape(1, singleContour(c.points));
        layoutScene();
        EXPECT_EQ(scene.windingFlag[1], c.expected) << c.name;
    }
}

struct PerspectiveCase {
    int32_t motionMode;
    int32_t viewTilt;
    int32_t slotCount;
    double expected;
};

// The factor is 0.0015 except in motion mode 2 with a non-zero tilt and 3 to 9 slots, where it
// falls by 0.0001 for each slot: 0.0014 for 3, 0.0011 for 6, 0.0008 for 9.
TEST_F(LayoutTest, PerspectiveFactor) {
    const std::vector<PerspectiveCase> cases = {
        {2, 3, 9, 0.0008}, {2, 0, 9, 0.0015},  {1, 3, 9, 0.0015}, {2, 3, 1, 0.0015},
        {2, 3, 2, 0.0015}, {2, 3, 3, 0.0014},  {2, 9, 6, 0.0011}, {2, 3, 10, 0.0015},
        {2, 3, 0, 0.0015}, {2, 3, -4, 0.0015},
    };
    for (const PerspectiveCase& c : cases) {
        resetRenderer();
        settings.motionMode = c.motionMode;
        settings.viewTilt = c.viewTilt;
        settings.slotCount = c.slotCount;
        layoutScene();
        // The doubles must match exactly, so computing the factor in another way can fail here by
        // its last bit.
        EXPECT_EQ(scene.perspectiveFactor, c.expected)
            << "mode " << c.motionMode << " tilt " << c.viewTilt << " slots " << c.slotCount;
    }
}

struct TravelLimitCase {
    int32_t clientWidth;
    int32_t clientHeight;
    int32_t slotCount;
    int32_t horizontalSize;
    int32_t verticalSize;
    std::array<int32_t, 4> limits; // minX, maxX, minY, maxY
};

// The side margin is 5 × count × horizontal size and the upper and lower one 10 × vertical size: 3
// slots of 7 by 4 give 105 and 40, hence 641 - 105 = 536 and 481 - 40 = 441. A margin greater than
// half the window sets both limits to the centre, as 450 does in a width of 200.
TEST_F(LayoutTest, TravelLimitsKeepTheRowInsideTheWindow) {
    const std::vector<TravelLimitCase> cases = {
        {640, 480, 2, 10, 10, {100, 540, 100, 380}},
        {200, 480, 9, 10, 10, {100, 100, 100, 380}},
        {640, 150, 2, 10, 10, {100, 540, 75, 75}},
        // A margin of exactly half the window still leaves the limits apart.
        {201, 200, 2, 10, 10, {100, 101, 100, 100}},
        {641, 481, 3, 7, 4, {105, 536, 40, 441}},
    };
    for (const TravelLimitCase& c : cases) {
        resetRenderer();
        settings.motionMode = 2;
        scene.clientWidth = c.clientWidth;
        scene.clientHeight = c.clientHeight;
        settings.slotCount = c.slotCount;
        settings.horizontalSize = c.horizontalSize;
        settings.verticalSize = c.verticalSize;
        layoutScene();
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        EXPECT_EQ((std::array{scene.minX, scene.maxX, scene.minY, scene.maxY}), c.limits)
            << c.clientWidth << " x " << c.clientHeight << ", " << c.slotCount << " slots";
        EXPECT_EQ(scene.centreX, c.clientWidth / 2);
        EXPECT_EQ(scene.centreY, c.clientHeight / 2);
    }
}

// The fields get non-zero values first, so that one the layout skips would show.
TEST_F(LayoutTest, EveryLayoutPutsTheAnimationBackAtItsStart) {
    settings.motionMode = 1;
    scene.angle = 171;
    scene.boxLeft = -5;
    scene.boxTop = -6;
    scene.boxRight = 7;
    scene.boxBottom = 8;
    scene.centreX = 3;
    scene.centreY = 4;
    scene.velocityX = 9;
    scene.velocityY = -9;
    scene.lastMoveX = 9;
    scene.lastMoveY = -9;
    scene.minX = 11;
    scene.maxY = 12;
    layoutScene();
    EXPECT_EQ(scene.angle, 0);
    EXPECT_EQ((std::array{scene.boxLeft, scene.boxTop, scene.boxRight, scene.boxBottom}),
              (std::array{0, 0, 0, 0}));
    EXPECT_EQ((std::array{scene.centreX, scene.centreY}), (std::array{320, 240}));
    EXPECT_EQ((std::array{scene.velocityX, scene.velocityY, scene.lastMoveX, scene.lastMoveY}),
              (std::array{0, 0, 0, 0}));
    // Outside the travel mode the limits keep their values.
    EXPECT_EQ(scene.minX, 11);
    EXPECT_EQ(scene.maxY, 12);
}

// Any non-zero flag, -1 included, selects 3. The result overwrites settings.thickness, so the
// stored value is gone after the layout.
TEST_F(LayoutTest, AutomaticThicknessIsThree) {
    const std::vector<std::array<int32_t, 3>> cases = {
        // autoThickness, "HABA", thickness used
        {1, 12, 3},
        {0, 12, 12},
        {-1, 0, 3},
    };
    for (const auto& [autoThickness, stored, used] : cases) {
        resetRenderer();
        settings.autoThickness = autoThickness;
        settings.thickness = stored;
        layoutScene();
        EXPECT_EQ(settings.thickness, used) << autoThickness << ", " << stored;
    }
}

// Lookup from inside gtest's templates does not find an operator in this unnamed namespace, so the
// tests apply it themselves within EXPECT_TRUE.
bool operator==(const RgbColour& a, const RgbColour& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// The common code also replaces the slots' own codes in settings, including the 3 given to slot 2.
// Walls use 192 and backs 128 where the front has 255.
TEST_F(LayoutTest, CommonColourPaintsEverySlot) {
    settings.slotCount = 3;
    settings.perSlotColours = 0;
    settings.commonColour = 6;
    settings.slotColour[2] = 3;
    layoutScene();
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(settings.slotColour[s], 6) << "slot " << s;
        EXPECT_TRUE(scene.frontColour[s] == (RgbColour{255, 0, 255})) << "slot " << s;
        EXPECT_TRUE(scene.wallColour[s] == (RgbColour{192, 0, 192})) << "slot " << s;
        EXPECT_TRUE(scene.backColour[s] == (RgbColour{128, 0, 128})) << "slot " << s;
    }
}

struct ColourCase {
    int32_t firstCode;
    int32_t secondCode;
    RgbColour front;
    RgbColour wall;
    RgbColour back;
};

// Each case lays out twice without a reset between, so the second code meets the colours left by
// the first: 2 then 8 stays green. The code itself is not corrected, and settings still hold 8.
TEST_F(LayoutTest, PerSlotColourCodes) {
    const RgbColour black = {0, 0, 0};
    const std::vector<ColourCase> cases = {
        {1, 1, {255, 0, 0}, {192, 0, 0}, {128, 0, 0}},
        {2, 2, {0, 255, 0}, {0, 192, 0}, {0, 128, 0}},
        {3, 3, {0, 0, 255}, {0, 0, 192}, {0, 0, 128}},
        {4, 4, {255, 255, 255}, {192, 192, 192}, {128, 128, 128}},
        {5, 5, {255, 255, 0}, {192, 192, 0}, {128, 128, 0}},
        {7, 7, {0, 255, 255}, {0, 192, 192}, {0, 128, 128}},
        // Code 0 on the very first layout: caps and walls stay black.
        {0, 0, black, black, black},
        // Codes outside 1 to 7 keep the colours the last layout set.
        {2, 8, {0, 255, 0}, {0, 192, 0}, {0, 128, 0}},
        {5, -1, {255, 255, 0}, {192, 192, 0}, {128, 128, 0}},
    };
    // Any non-zero perSlotColours chooses the slot's own code.
    for (const ColourCase& c : cases) {
        resetRenderer();
        settings.perSlotColours = c.firstCode % 2 == 0 ? 1 : 2;
        // No case uses code 6, so painting with the common colour by mistake would show.
        settings.commonColour = 6;
        settings.slotColour[1] = c.firstCode;
        layoutScene();
        settings.slotColour[1] = c.secondCode;
        layoutScene();
        EXPECT_EQ(settings.slotColour[1], c.secondCode);
        EXPECT_TRUE(scene.frontColour[1] == c.front) << c.firstCode << " then " << c.secondCode;
        EXPECT_TRUE(scene.wallColour[1] == c.wall) << c.firstCode << " then " << c.secondCode;
        EXPECT_TRUE(scene.backColour[1] == c.back) << c.firstCode << " then " << c.secondCode;
    }
}

// Slot 2 holds the counter-clockwise L because a layout of that slot would reorder its points.
// Corner numbers start at 1, so a 0 in the quad means that no wall was written.
TEST_F(LayoutTest, SlotsAboveSlotCountAreNotTouched) {
    settings.slotCount = 1;
    loadShape(1, squareWithHole());
    loadShape(2, lShape());
    settings.slotColour[2] = 9;
    layoutScene();
    EXPECT_EQ(outlineOf(2), lShape().points);
    EXPECT_EQ(scene.slotOffsetX[2], 0);
    EXPECT_EQ(settings.slotColour[2], 9);
    EXPECT_EQ(scene.wallQuads[2][1].quad[0], 0);
}

} // namespace
