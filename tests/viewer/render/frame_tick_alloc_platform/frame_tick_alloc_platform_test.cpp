// Drawn through the real raster surface and window layer, a frame tick of
// the largest scene allocates exactly one block on the heap: the frame
// bitmap's pixels. Its memory context, the window's device context, the
// brushes, the pens and the caps' regions come from fixed storage.

#include "../frame_tick_alloc/counting_allocator.h"
#include "../frame_tick_test_largest_scene.h"
#include "../shown_window.h"

#include "platform/kernel/clock.h"
#include "platform/win32.h"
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

class RealPlatformFrameTick : public ::testing::TestWithParam<Mode> {
  protected:
    ShownWindow shown{0, 0, 1920, 1080};
};

TEST_P(RealPlatformFrameTick, AllocatesOnlyTheFrameBitmapsPixels) {
    ASSERT_NE(shown.window(), nullptr);
    layOutLargestScene();
    scene.snapshotDC = shown.snapshotDC();
    setTickCount(1000);
    settings.blackBackground = GetParam().blackBackground;
    settings.afterImage = GetParam().afterImage;
    frameTick(shown.window()); // the C library may set itself up at its first use

    constexpr int ticks = 60;
    startCountingAllocations();
    for (int i = 0; i < ticks; ++i)
        frameTick(shown.window());
    EXPECT_EQ(stopCountingAllocations(), ticks);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, RealPlatformFrameTick,
                         ::testing::Values(Mode{"desktop", 0, 0}, Mode{"black", 1, 0},
                                           Mode{"after_images", 0, 1}),
                         NamedBy<&Mode::what>{});

} // namespace
