// The layout on values from the INI file that no editor writes: slot counts
// outside 1 to 9, point and contour counts beyond the tables, contours
// outside the slot's points and products beyond 32 bits.

#include "layout_test_fixture.h"
#include "viewer/render/layout.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

class LayoutBadInputTest : public ::testing::Test {
  protected:
    void SetUp() override { resetRenderer(); }
    void TearDown() override { useSystemTickCount(); }
};

TEST_F(LayoutBadInputTest, MoreThanNineSlotsLayOutTheNineThatExist) {
    settings.slotCount = 12;
    settings.motionMode = 2;
    for (int s = 1; s <= maxSlots; ++s) {
        loadShape(s, squareWithHole());
    }
    layoutScene();
    // The row is still placed for 12 characters: slot 1 at 5 × 10 × (1 - 12).
    for (int s = 1; s <= maxSlots; ++s) {
        EXPECT_EQ(scene.slotOffsetX[s], -550 + 100 * (s - 1)) << "slot " << s;
    }
    // 12 × 10 × 5 = 600 > 320: the limits are pinned to the centre line.
    EXPECT_EQ(scene.minX, 320);
    EXPECT_EQ(scene.maxX, 320);
}

TEST_F(LayoutBadInputTest, NoSlotsForACountOfZeroOrBelow) {
    for (int32_t count : {0, -5, INT32_MIN}) {
        resetRenderer();
        settings.slotCount = count;
        settings.motionMode = 2;
        loadShape(1, lShape());
        layoutScene();
        EXPECT_EQ(outlineOf(1), lShape().points) << count;
        EXPECT_EQ(scene.wallQuads[1][1].quad[0], 0) << count;
        EXPECT_EQ(scene.centreX, 320) << count;
    }
}

TEST_F(LayoutBadInputTest, SlotWithMorePointsThanTheTablesTakesNoPart) {
    loadShape(1, lShape());
    scene.pointCount[1] = maxPoints + 5;
    scene.windingFlag[1] = 1;
    layoutScene();
    EXPECT_EQ(scene.outlineX[1][1], 0);
    EXPECT_EQ(scene.outlineX[1][2], 20);
    EXPECT_EQ(scene.windingFlag[1], 0);
    EXPECT_EQ(scene.wallQuads[1][1].quad[0], 0);
}

struct MalformedCase {
    std::string name;
    TestShape shape;
    int32_t contourCount; // as stored in the header
};

// Whatever the contours say, every wall names projected points of the slot
// (1 to 2n), so the painters never read past the points just projected.
TEST_F(LayoutBadInputTest, WallsStayWithinTheSlotsProjectedPoints) {
    const std::vector<OutlinePoint> five = {{40, 40}, {40, -40}, {-40, -40}, {-40, 40}, {0, 60}};
    const std::vector<MalformedCase> cases = {
        {"no contour ends at the last point", {five, {{1, 3}}, {1, 0, 0, 0}}, 1},
        {"contour beyond the points", {five, {{1, 46}, {4, 5}}, {1, 0, 0, 0}}, 2},
        {"contour from point 0", {five, {{0, 5}}, {0, 0, 0, 0}}, 1},
        {"first after last", {five, {{5, 2}, {1, 5}}, {1, 0, 0, 0}}, 2},
        {"contour count beyond 13", {five, {{1, 5}}, {1, 0, 0, 0}}, 40},
        {"negative contour count", {five, {{1, 5}}, {1, 0, 0, 0}}, -1},
        {"all 45 points, no contours", {std::vector<OutlinePoint>(45, {3, 3}), {}, {}}, 0},
    };
    for (const MalformedCase& c : cases) {
        resetRenderer();
        loadShape(1, c.shape);
        contourCount(1) = c.contourCount;
        layoutScene();
        const int n = scene.pointCount[1];
        for (int k = 1; k <= n; ++k) {
            for (int32_t corner : scene.wallQuads[1][k].quad) {
                EXPECT_GE(corner, 1) << c.name << ", point " << k;
                EXPECT_LE(corner, 2 * n) << c.name << ", point " << k;
            }
            EXPECT_TRUE(scene.hullEdge[1][k] == 0 || scene.hullEdge[1][k] == 1) << c.name;
        }
    }
}

TEST_F(LayoutBadInputTest, LastPointEndingNoContourIsFollowedByPointOne) {
    loadShape(1, {{{40, 40}, {40, -40}, {-40, -40}, {-40, 40}, {0, 60}}, {{1, 3}}, {1, 0, 0, 0}});
    layoutScene();
    EXPECT_EQ(std::to_array(scene.wallQuads[1][3].quad), (std::array<int32_t, 4>{8, 3, 1, 6}));
    EXPECT_EQ(std::to_array(scene.wallQuads[1][4].quad), (std::array<int32_t, 4>{9, 4, 5, 10}));
    EXPECT_EQ(std::to_array(scene.wallQuads[1][5].quad), (std::array<int32_t, 4>{10, 5, 1, 6}));
}

TEST_F(LayoutBadInputTest, ProductsBeyond32BitsWrap) {
    settings.motionMode = 2;
    settings.slotCount = 3;
    settings.horizontalSize = INT32_MAX;
    settings.verticalSize = INT32_MIN;
    scene.clientWidth = INT32_MIN;
    scene.clientHeight = INT32_MAX;
    settings.travelStep = INT32_MAX;
    for (int s = 1; s <= 3; ++s) {
        loadShape(s, singleContour({{INT32_MAX, INT32_MIN}, {INT32_MIN, 7}, {-9999, -9999}}));
    }
    layoutScene();
    // 5 × (2^31 - 1) × (1 - 3) wraps to 10, and a cell 10 × (2^31 - 1) to -10.
    EXPECT_EQ(scene.slotOffsetX[1], 10);
    EXPECT_EQ(scene.slotOffsetX[2], 0);
    EXPECT_EQ(scene.slotOffsetX[3], -10);
    // (2^31 - 1)² wraps to 1: x becomes 1 / 10 + offset.
    EXPECT_EQ(scene.outlineX[1][1], 10);
    // 3 × (2^31 - 1) × 5 wraps to 2^31 - 15, more than half the width.
    EXPECT_EQ(scene.minX, INT32_MIN / 2);
    EXPECT_EQ(scene.maxX, INT32_MIN / 2);
}

} // namespace
