// The random travel speed: one draw of the generator, reseeded from the
// millisecond clock, and the starting directions the layout takes from it.

#include "layout_test_fixture.h"
#include "viewer/render/layout.h"

#include <gtest/gtest.h>

namespace {

class TravelSpeedTest : public ::testing::Test {
  protected:
    void SetUp() override { resetRenderer(); }
    void TearDown() override { useSystemTickCount(); }
};

// The generator's first draw after seeding with the clock's low 16 bits.
int32_t firstDraw(DWORD ticks) {
    const uint32_t state = (ticks & 0xFFFFu) * 214013u + 2531011u;
    return static_cast<int32_t>((state >> 16) & 0x7FFF);
}

struct JitterCase {
    DWORD ticks;
    int32_t draw;
    int32_t jitter;
};

TEST_F(TravelSpeedTest, EachJitterTakesAQuarterOfTheDraws) {
    const std::vector<JitterCase> cases = {
        {0, 38, 4},
        {2496, 8189, 4},
        {2497, 8192, 3},
        {5005, 16382, 3},
        {5006, 16386, 2},
        {7513, 24572, 2},
        {7514, 24576, 1},
        {10022, 32766, 1},
        {10023, 1, 4},
        {65535, 17440, 2},
        // Only the low 16 bits of the clock seed the generator.
        {0x10000 + 7514, 24576, 1},
    };
    settings.travelStep = 5;
    for (const JitterCase& c : cases) {
        ASSERT_EQ(firstDraw(c.ticks), c.draw) << c.ticks;
        setTickCount(c.ticks);
        drawTravelSpeed();
        EXPECT_EQ(scene.speedJitter, c.jitter) << c.ticks;
        EXPECT_EQ(scene.speed, c.jitter + 5) << c.ticks;
    }
}

TEST_F(TravelSpeedTest, DrawsWithinOneMillisecondAreEqual) {
    setTickCount(7514);
    drawTravelSpeed();
    const int32_t first = scene.speed;
    drawTravelSpeed();
    EXPECT_EQ(scene.speed, first);
}

TEST_F(TravelSpeedTest, SpeedWrapsWithAHugeTravelStep) {
    settings.travelStep = INT32_MAX;
    setTickCount(0);
    drawTravelSpeed();
    EXPECT_EQ(scene.speed, INT32_MIN + 3);
}

struct DirectionCase {
    DWORD ticks;
    int32_t travelStep;
    int32_t velocityX;
    int32_t velocityY;
};

TEST_F(TravelSpeedTest, TravelStartsInTheDirectionOfTheThirdDraw) {
    const std::vector<DirectionCase> cases = {
        {7514, 5, -6, -6}, // jitter 1: up and to the left
        {5006, 5, 7, -7},  // jitter 2: up and to the right
        {2497, 5, 8, 8},   // jitter 3: down and to the right
        {0, 5, -9, 9},     // jitter 4: down and to the left
        // A negative speed gives its magnitude to the directions.
        {2497, -20, 17, 17},
        {7514, -20, -19, -19},
    };
    for (const DirectionCase& c : cases) {
        resetRenderer();
        settings.motionMode = 2;
        settings.travelStep = c.travelStep;
        setTickCount(c.ticks);
        layoutScene();
        EXPECT_EQ(scene.velocityX, c.velocityX) << c.ticks << ", step " << c.travelStep;
        EXPECT_EQ(scene.velocityY, c.velocityY) << c.ticks << ", step " << c.travelStep;
        EXPECT_EQ(scene.lastMoveX, c.velocityX) << c.ticks << ", step " << c.travelStep;
        EXPECT_EQ(scene.lastMoveY, c.velocityY) << c.ticks << ", step " << c.travelStep;
    }
}

} // namespace
