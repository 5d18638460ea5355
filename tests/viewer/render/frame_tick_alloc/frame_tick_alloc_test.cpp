// A frame tick allocates nothing on the heap: its working storage is fixed
// in size, and the frame bitmap and its memory context come from the drawing
// layer (here a stand-in that allocates nothing itself). Shown for the
// largest scene the tables hold, in every background mode.

#include "counting_allocator.h"
#include "counting_platform.h"

#include "../layout_test_fixture.h"

#include "platform/kernel/clock.h"
#include "viewer/render/frame_tick.h"
#include "viewer/render/layout.h"
#include "viewer/render/scene.h"
#include "viewer/settings/settings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Nine slots of 45 points: an outer ring of 33 points around a hole of 12,
// in travel mode with tilt, sizes 50 and thickness 30 in a 1920 x 1080 client.
void layOutLargestScene() {
    resetRenderer();
    settings.slotCount = 9;
    settings.motionMode = 2;
    settings.thickness = 30;
    settings.verticalSize = 50;
    settings.horizontalSize = 50;
    settings.viewTilt = 9;
    scene.clientWidth = 1920;
    scene.clientHeight = 1080;
    for (int s = 1; s <= maxSlots; ++s) {
        scene.pointCount[s] = maxPoints;
        outerStart(s, 1) = 1;
        contourCount(s) = 2;
        scene.contourFirst[s][1] = 1;
        scene.contourLast[s][1] = 33;
        scene.contourFirst[s][2] = 34;
        scene.contourLast[s][2] = 45;
        for (int k = 1; k <= maxPoints; ++k) {
            const bool outer = k <= 33;
            const int i = outer ? k - 1 : k - 34;
            const double turn = -2.0 * M_PI * i / (outer ? 33 : 12);
            const double radius = outer ? (i % 2 == 0 ? 45.0 : 30.0) : 12.0;
            scene.outlineX[s][k] = static_cast<int32_t>(radius * std::cos(turn));
            scene.outlineY[s][k] = static_cast<int32_t>(radius * std::sin(turn));
        }
    }
    layoutScene();
}

struct Mode {
    int32_t blackBackground, afterImage;
};

class FrameTickAllocation : public ::testing::TestWithParam<Mode> {};

TEST_P(FrameTickAllocation, NothingOnTheHeap) {
    layOutLargestScene();
    setTickCount(1000);
    settings.blackBackground = GetParam().blackBackground;
    settings.afterImage = GetParam().afterImage;
    frameTick(nullptr); // the C library may set itself up at its first use
    platformCounts = {};

    startCountingAllocations();
    for (int i = 0; i < 60; ++i) {
        frameTick(nullptr);
    }
    EXPECT_EQ(stopCountingAllocations(), 0);

    EXPECT_GT(platformCounts.drawingCalls, 60 * 9);
    EXPECT_EQ(platformCounts.bitmapsCreated, 60);
    EXPECT_EQ(platformCounts.bitmapsDeleted, 60);
    EXPECT_EQ(platformCounts.memoryContextsCreated, 60);
    EXPECT_EQ(platformCounts.memoryContextsDeleted, 60);
    EXPECT_EQ(platformCounts.windowContextsObtained, 60);
    EXPECT_EQ(platformCounts.windowContextsReleased, 60);
    EXPECT_EQ(platformCounts.brushesCreated, platformCounts.brushesDeleted);
    EXPECT_EQ(platformCounts.pensCreated, platformCounts.pensDeleted);
    EXPECT_EQ(platformCounts.regionsCreated, platformCounts.regionsDeleted);
    EXPECT_GT(platformCounts.regionsCreated, 0);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, FrameTickAllocation,
                         ::testing::Values(Mode{0, 0}, Mode{1, 0}, Mode{0, 1}));

} // namespace
