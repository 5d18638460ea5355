// A frame tick allocates nothing on the heap: its working storage is fixed
// in size, and the frame bitmap and its memory context come from the drawing
// layer (here a stand-in that allocates nothing itself). Shown for the
// largest scene the tables hold, in every background mode.

#include "counting_allocator.h"
#include "counting_platform.h"

#include "../frame_tick_test_largest_scene.h"

#include "platform/kernel/clock.h"
#include "tests/case_name.h"
#include "viewer/render/frame_tick.h"
#include "viewer/render/scene.h"
#include "viewer/settings/settings.h"

#include <gtest/gtest.h>

namespace {

struct Mode {
    const char* what;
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
                         ::testing::Values(Mode{"desktop", 0, 0}, Mode{"black", 1, 0},
                                           Mode{"after_images", 0, 1}),
                         NamedBy<&Mode::what>{});

} // namespace
