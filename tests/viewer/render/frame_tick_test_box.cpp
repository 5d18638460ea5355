// The frame tick's dirty box and frame geometry, from screen points placed by
// hand.

#include "tests/case_name.h"
#include "viewer/render/frame_tick_box.h"
#include "viewer/render/scene.h"
#include "viewer/settings/settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Slot s gets n points: the front copies at the given corners and the back
// copies at the origin.
void setSlot(int s, int n, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    scene.pointCount[s] = n;
    for (int j = 1; j <= 2 * n; ++j) {
        scene.screenX[s][j] = 0;
        scene.screenY[s][j] = 0;
    }
    scene.screenX[s][1] = x0;
    scene.screenY[s][1] = y0;
    scene.screenX[s][2] = x1;
    scene.screenY[s][2] = y1;
}

struct BoxCase {
    std::string behaviour;
    int32_t clientWidth, clientHeight;
    RECT previous; // left, top, right, bottom in relative coordinates
    int32_t lastMoveX, lastMoveY;
    FrameExtent extent; // one slot of 3 points spanning it (the origin included)
    RECT box;
    FrameGeometry frame;
};

void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.behaviour;
}

class DirtyBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(DirtyBox, SettlesAndSizesTheFrame) {
    const BoxCase& c = GetParam();
    scene = Scene{};
    settings.slotCount = 1;
    scene.clientWidth = c.clientWidth;
    scene.clientHeight = c.clientHeight;
    scene.boxLeft = c.previous.left;
    scene.boxTop = c.previous.top;
    scene.boxRight = c.previous.right;
    scene.boxBottom = c.previous.bottom;
    scene.lastMoveX = c.lastMoveX;
    scene.lastMoveY = c.lastMoveY;
    setSlot(1, 3, c.extent.minX, c.extent.minY, c.extent.maxX, c.extent.maxY);

    const FrameExtent extent = currentExtent();
    EXPECT_EQ(extent.minX, c.extent.minX);
    EXPECT_EQ(extent.maxY, c.extent.maxY);
    settleBox(extent);
    EXPECT_EQ(scene.boxLeft, c.box.left);
    EXPECT_EQ(scene.boxTop, c.box.top);
    EXPECT_EQ(scene.boxRight, c.box.right);
    EXPECT_EQ(scene.boxBottom, c.box.bottom);
    const FrameGeometry frame = frameGeometry();
    EXPECT_EQ(frame.offX, c.frame.offX);
    EXPECT_EQ(frame.offY, c.frame.offY);
    EXPECT_EQ(frame.width, c.frame.width);
    EXPECT_EQ(frame.height, c.frame.height);
}

// Each case: behaviour, client width and height, previous box, last move,
// extent, settled box, frame geometry.
const BoxCase boxCases[] = {
    // clang-format off
    {"the extent alone", 640, 480, {0, 0, 0, 0}, 0, 0,
     {-5, -7, 20, 9}, {-5, -7, 20, 9}, {5, 9, 26, 17}},
    {"the last box carried to the new centre", 640, 480, {-5, -6, 5, 6}, 3, 4,
     {-1, -1, 1, 1}, {-8, -2, 2, 10}, {8, 10, 11, 13}},
    {"a group wider than the window", 100, 80, {0, 0, 0, 0}, 0, 0,
     {-70, -10, 70, 10}, {-50, -10, 50, 10}, {50, 10, 101, 21}},
    {"only the greater edge is clamped", 100, 80, {0, 0, 0, 0}, 0, 0,
     {-70, -50, 30, 39}, {-70, -50, 30, 39}, {70, 39, 101, 90}},
    {"a group taller than the window", 100, 81, {0, 0, 0, 0}, 0, 0,
     {-10, -20, 10, 41}, {-10, -40, 10, 40}, {10, 40, 21, 81}},
    {"coordinates at the ends of the 32-bit range", 640, 480, {0, 0, 0, 0}, INT32_MIN, INT32_MIN,
     {INT32_MIN, INT32_MIN, 0, 0}, {INT32_MIN, INT32_MIN, 0, 0},
     {2147483648LL, 0, 2147483649LL, 2147483649LL}},
    // clang-format on
};

INSTANTIATE_TEST_SUITE_P(Cases, DirtyBox, ::testing::ValuesIn(boxCases),
                         NamedBy<&BoxCase::behaviour>{});

TEST(FrameGeometry, PointsBeyondTheFrameArePressedOntoItsEdges) {
    scene = Scene{};
    settings.slotCount = 1;
    setSlot(1, 3, -70, 30, 70, -30); // back copies at the origin
    const FrameGeometry frame = {50, 10, 101, 21};
    shiftIntoFrame(frame);
    const int32_t expectedX[] = {0, 0, 101, 50, 50, 50, 50};
    const int32_t expectedY[] = {0, 0, 21, 10, 10, 10, 10};
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(scene.screenX[1][j], expectedX[j]) << j;
        EXPECT_EQ(scene.screenY[1][j], expectedY[j]) << j;
    }
}

// Empty slots (the loader's: no points) take no part in the extent, so the
// stale points they hold cannot stretch the frame; with no slot drawn at all
// the extent is point 1 of slot 1.
TEST(FrameExtent, EmptySlotsTakeNoPart) {
    scene = Scene{};
    settings.slotCount = 3;
    scene.screenX[1][1] = 5000;
    scene.screenY[1][1] = -5000;
    setSlot(2, 3, -4, -3, 6, 8);
    scene.screenX[3][1] = -9000;
    FrameExtent extent = currentExtent();
    EXPECT_EQ(extent.minX, -4);
    EXPECT_EQ(extent.minY, -3);
    EXPECT_EQ(extent.maxX, 6);
    EXPECT_EQ(extent.maxY, 8);

    settings.slotCount = 0;
    extent = currentExtent();
    EXPECT_EQ(extent.minX, 5000);
    EXPECT_EQ(extent.maxX, 5000);
    EXPECT_EQ(extent.minY, -5000);
    EXPECT_EQ(extent.maxY, -5000);
}

TEST(FrameExtent, SlotCountBeyondTheTablesTakesNineSlots) {
    scene = Scene{};
    for (int s = 1; s <= maxSlots; ++s) {
        setSlot(s, 3, -s, -s, s, s);
    }
    for (int32_t count : {10, INT32_MAX}) {
        settings.slotCount = count;
        const FrameExtent extent = currentExtent();
        EXPECT_EQ(extent.minX, -9) << count;
        EXPECT_EQ(extent.maxY, 9) << count;
    }
}

} // namespace
