// The frame tick through the drawing recorder: slot order, backgrounds, the
// box, the angle and the travel with its bounces.

#include "frame_tick_test_window.h"

#include "platform/gdi/surface.h"
#include "platform/kernel/clock.h"
#include "tests/case_name.h"

#include <cstdio>
#include <sstream>

namespace {

// The slot whose colours a drawing line uses: slot 1 is red, slot 2 green;
// 0 for anything else.
int slotOfColour(const std::string& line) {
    std::istringstream fields(line);
    std::string kind, colour;
    fields >> kind >> colour;
    if (colour == "ff0000" || colour == "c00000" || colour == "800000") {
        return 1;
    }
    if (colour == "00ff00" || colour == "00c000" || colour == "008000") {
        return 2;
    }
    return 0;
}

// The order in which the slots' walls ("w1") and caps ("c2") were drawn,
// repeated entries merged.
std::vector<std::string> slotOrder(const std::vector<std::string>& lines) {
    std::vector<std::string> order;
    for (const std::string& line : lines) {
        const int slot = slotOfColour(line);
        if (slot == 0) {
            continue;
        }
        const std::string entry =
            (line.rfind("polygon", 0) == 0 ? "w" : "c") + std::to_string(slot);
        if (order.empty() || order.back() != entry) {
            order.push_back(entry);
        }
    }
    return order;
}

struct OrderCase {
    int32_t angle;
    std::vector<std::string> order;
};

class PaintingOrder : public FrameTickWindow, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(PaintingOrder, FartherSlotsFirstAndAllWallsBeforeAnyCap) {
    layOutSquares(2);
    scene.angle = GetParam().angle;
    EXPECT_EQ(slotOrder(tick()), GetParam().order) << "angle " << GetParam().angle;
}

const std::vector<std::string> highFirst = {"w2", "w1", "c2", "c1"};
const std::vector<std::string> lowFirst = {"w1", "w2", "c1", "c2"};

// 360 and 540 come from an angleStep of 360 or more, which one subtraction
// leaves at 360 or more: the order still follows angle / 180.
INSTANTIATE_TEST_SUITE_P(Angles, PaintingOrder,
                         ::testing::Values(OrderCase{9, highFirst}, OrderCase{171, highFirst},
                                           OrderCase{180, lowFirst}, OrderCase{351, lowFirst},
                                           OrderCase{369, highFirst}, OrderCase{549, lowFirst}),
                         [](const auto& info) {
                             return "angle_" + std::to_string(info.param.angle);
                         });

struct AngleCase {
    int32_t angle, step, next;
};

class AngleAdvance : public FrameTickWindow, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(AngleAdvance, OneSubtractionAtMost) {
    layOutSquares(1);
    scene.angle = GetParam().angle;
    settings.angleStep = GetParam().step;
    tick();
    EXPECT_EQ(scene.angle, GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Steps, AngleAdvance,
                         ::testing::Values(AngleCase{90, 0, 90}, AngleCase{171, 9, 180},
                                           AngleCase{351, 9, 0}, AngleCase{0, 400, 40},
                                           AngleCase{0, 720, 360},
                                           AngleCase{350, INT32_MAX, INT32_MIN + 349}),
                         [](const auto& info) {
                             return "angle_" + std::to_string(info.param.angle) + "_step_" +
                                    std::to_string(info.param.step);
                         });

// The fields of the tick's "frame W H X Y" line.
struct FrameLine {
    int width, height, x, y;
};

FrameLine frameOf(const std::vector<std::string>& lines) {
    FrameLine frame = {-1, -1, -1, -1};
    if (!lines.empty()) {
        std::sscanf(lines[0].c_str(), "frame %d %d %d %d", &frame.width, &frame.height, &frame.x,
                    &frame.y);
    }
    return frame;
}

struct BackgroundCase {
    const char* what;
    int32_t blackBackground, afterImage;
    std::string kind; // "snapshot", "black" or "window"
};

class Background : public FrameTickWindow, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(Background, FillsTheFrameFirst) {
    const BackgroundCase& c = GetParam();
    layOutSquares(1);
    settings.blackBackground = c.blackBackground;
    settings.afterImage = c.afterImage;
    const std::vector<std::string> lines = tick();
    ASSERT_GE(lines.size(), 2u);
    const FrameLine f = frameOf(lines);
    std::string expected;
    if (c.kind == "snapshot") {
        // The window's screen position plus the frame's place in the client area.
        expected = "copy snapshot " + std::to_string(30 + f.x) + " " + std::to_string(40 + f.y);
    } else if (c.kind == "black") {
        const std::string w = std::to_string(f.width), h = std::to_string(f.height);
        expected = "polygon 000000 0 0 " + w + " 0 " + w + " " + h + " 0 " + h;
    } else {
        expected = "copy window " + std::to_string(f.x) + " " + std::to_string(f.y);
    }
    EXPECT_EQ(lines[1], expected) << c.blackBackground << " " << c.afterImage;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Background,
    ::testing::Values(BackgroundCase{"desktop", 0, 0, "snapshot"},
                      BackgroundCase{"black", 1, 0, "black"},
                      BackgroundCase{"desktop with after-images", 0, 1, "window"},
                      BackgroundCase{"black with after-images", 1, 1, "window"},
                      BackgroundCase{"background 2, neither black nor desktop", 2, 0, "window"},
                      BackgroundCase{"background minus 1, neither black nor desktop", -1, 0,
                                     "window"}),
    NamedBy<&BackgroundCase::what>{});

// Nine slots of size 10 span 900 pixels in a 200-pixel client: the box
// becomes -100 ... 100 around the centre, 201 pixels, and every point lies
// on the frame.
TEST_F(FrameTickWindow, GroupWiderThanTheWindowFillsItsWidth) {
    layOutSquares(9);
    scene.angle = 27;
    const std::vector<std::string> lines = tick();
    const FrameLine f = frameOf(lines);
    EXPECT_EQ(f.width, 201);
    EXPECT_EQ(f.x, 0);
    for (size_t i = 2; i < lines.size(); ++i) {
        std::istringstream fields(lines[i]);
        std::string kind, colour;
        fields >> kind;
        if (kind != "polygon" && kind != "region") {
            continue;
        }
        fields >> colour;
        int value = 0, index = 0;
        if (kind == "region") {
            int contours = 0;
            fields >> contours;
            for (int c = 0; c < contours; ++c) {
                fields >> value;
            }
        }
        while (fields >> value) {
            const int limit = index++ % 2 == 0 ? f.width : f.height;
            EXPECT_GE(value, 0) << lines[i];
            EXPECT_LE(value, limit) << lines[i];
        }
    }
}

// With slotCount 0 nothing is painted, but the box is taken from point 1 of
// slot 1 and a frame that size is still shown.
TEST_F(FrameTickWindow, NoSlotsStillShowsTheBoxOfSlotOnesFirstPoint) {
    layOutSquares(0);
    scene.screenX[1][1] = 3;
    scene.screenY[1][1] = 2;
    const std::vector<std::string> lines = tick();
    EXPECT_EQ(lines,
              (std::vector<std::string>{"frame 4 3 100 73", "polygon 000000 0 0 4 0 4 3 0 3"}));
}

// Only slots 1 to 9 exist: a larger slotCount paints the nine, a negative one
// none (the box then comes from point 1 of slot 1, as for 0).
TEST_F(FrameTickWindow, SlotCountOutsideTheTables) {
    layOutSquares(9);
    struct Count {
        int32_t slotCount;
        int caps;
    };
    for (const Count& c : {Count{12, 9}, Count{INT32_MAX, 9}, Count{-3, 0}}) {
        settings.slotCount = c.slotCount;
        int caps = 0;
        for (const std::string& line : tick()) {
            caps += line.rfind("region", 0) == 0 ? 1 : 0;
        }
        EXPECT_EQ(caps, c.caps) << c.slotCount;
    }
}

// The one pixel of the 1 x 1 bitmap that every fresh memory context holds.
uint32_t sharedPixel() {
    HDC probe = CreateCompatibleDC(nullptr);
    HBITMAP own = CreateCompatibleBitmap(probe, 1, 1);
    HGDIOBJ shared = SelectObject(probe, own);
    GdiPixels pixels{};
    EXPECT_TRUE(gdiBitmapPixels(static_cast<HBITMAP>(shared), &pixels));
    const uint32_t pixel = pixels.pixels[0];
    SelectObject(probe, shared);
    DeleteDC(probe);
    DeleteObject(own);
    return pixel;
}

// A triangle reaching 99990 pixels to the left of the centre (x = -9999 at
// size 100) and 52 to the right: its frame is more than 65536 pixels wide
// but only 8.7 M pixels in all, so it is made and shown like any other, the
// front cap over the centre.
TEST_F(FrameTickWindow, FrameWiderThan65536PixelsIsShown) {
    settings.horizontalSize = 100;
    loadShape(1, singleContour({{5, 40}, {5, -40}, {-9999, 0}}));
    layoutScene();
    paintClientWhite();
    const std::vector<std::string> lines = tick();
    const FrameLine f = frameOf(lines);
    EXPECT_GT(f.width, 65536);
    EXPECT_LE(int64_t{f.width} * f.height, int64_t{1} << 27);
    EXPECT_EQ(f.x, clientWidth / 2 - f.width + 53);
    EXPECT_EQ(clientPixels()[75 * clientWidth + 100], 0xff0000u);
}

// A box from absurd coordinates is too large for a bitmap. The frame line
// still gives the frame as it was asked for and the drawing calls follow as
// they were made, on the memory context's 1 x 1 bitmap; the copy to the
// window, clipped to that bitmap, changes the one pixel at the frame's
// place, and the animation goes on.
TEST_F(FrameTickWindow, FrameTooLargeToCreateDrawsIntoOnePixel) {
    layOutSquares(1);
    scene.outlineY[1][3] = -2000000000;
    paintClientWhite();
    std::vector<uint32_t> expected = clientPixels();
    const std::vector<std::string> lines = tick();
    const FrameLine f = frameOf(lines);
    EXPECT_GT(int64_t{f.width} * f.height, int64_t{1} << 27);
    ASSERT_GE(lines.size(), 2u);
    const std::string w = std::to_string(f.width), h = std::to_string(f.height);
    EXPECT_EQ(lines[1], "polygon 000000 0 0 " + w + " 0 " + w + " " + h + " 0 " + h);
    int walls = 0, caps = 0, outlines = 0;
    for (const std::string& line : lines) {
        walls += line.rfind("polygon c00000 ", 0) == 0 ? 1 : 0;
        caps += line.rfind("region ff0000 ", 0) == 0 ? 1 : 0;
        outlines += line.rfind("line ", 0) == 0 ? 1 : 0;
    }
    EXPECT_GT(walls, 0);
    EXPECT_EQ(caps, 1);
    EXPECT_EQ(outlines, 8);
    ASSERT_GE(f.x, 0);
    ASSERT_GE(f.y, 0);
    ASSERT_NE(sharedPixel(), 0xffffffu);
    expected[f.y * clientWidth + f.x] = sharedPixel();
    EXPECT_EQ(clientPixels(), expected);
    EXPECT_EQ(scene.angle, 9);
    EXPECT_LT(scene.boxTop, -1000000000);
}

// The travel: a bounce puts the centre on the limit and sends it back with a
// newly drawn speed.
class Travel : public FrameTickWindow {
  protected:
    void SetUp() override {
        FrameTickWindow::SetUp();
        settings.motionMode = 2;
        settings.verticalSize = 5; // limits x 50 ... 150, y 50 ... 100
        setTickCount(12345);
        layOutSquares(1);
    }

    // The speed drawn at 12345 ms: the generator's draw 7584 gives jitter 4,
    // plus travelStep 5.
    static constexpr int32_t drawnSpeed = 9;
};

TEST_F(Travel, MovesByTheVelocityInsideTheLimits) {
    scene.velocityX = 3;
    scene.velocityY = -2;
    const int32_t x = scene.centreX, y = scene.centreY;
    tick();
    EXPECT_EQ(scene.centreX, x + 3);
    EXPECT_EQ(scene.centreY, y - 2);
    EXPECT_EQ(scene.lastMoveX, 3);
    EXPECT_EQ(scene.lastMoveY, -2);
}

TEST_F(Travel, BouncesAtEachLimit) {
    struct Bounce {
        int32_t startX, velocityX, endX, endVelocityX;
    };
    const Bounce bounces[] = {{scene.maxX - 1, 4, scene.maxX, -drawnSpeed},
                              {scene.minX + 1, -4, scene.minX, drawnSpeed}};
    for (const Bounce& b : bounces) {
        scene.centreX = b.startX;
        scene.velocityX = b.velocityX;
        scene.velocityY = 0;
        tick();
        EXPECT_EQ(scene.centreX, b.endX);
        EXPECT_EQ(scene.velocityX, b.endVelocityX);
        EXPECT_EQ(scene.lastMoveX, b.endX - b.startX);
    }
}

// A corner bounce draws two speeds within the same millisecond: both equal.
TEST_F(Travel, CornerBounceWithinOneMillisecondGivesEqualSpeeds) {
    struct Corner {
        int32_t startX, startY, velocity, endX, endY;
    };
    const Corner corners[] = {{scene.maxX - 1, scene.minY + 1, 4, scene.maxX, scene.minY},
                              {scene.minX + 1, scene.maxY - 1, -4, scene.minX, scene.maxY}};
    for (const Corner& c : corners) {
        scene.centreX = c.startX;
        scene.centreY = c.startY;
        scene.velocityX = c.velocity;
        scene.velocityY = -c.velocity;
        tick();
        EXPECT_EQ(scene.centreX, c.endX);
        EXPECT_EQ(scene.centreY, c.endY);
        EXPECT_EQ(scene.velocityX, c.velocity > 0 ? -drawnSpeed : drawnSpeed);
        EXPECT_EQ(scene.velocityY, -scene.velocityX);
    }
}

// Seen from the side (angle 90), a prism 300 pixels deep spans more than
// the 200-pixel client although the row's margin (50) leaves the limits
// 50 ... 150: its box reaches half the client width, so it does not move
// horizontally, while it still moves vertically.
TEST_F(Travel, BoxReachingHalfTheClientStopsThatAxis) {
    settings.thickness = 30;
    layOutSquares(1);
    ASSERT_EQ(scene.minX, 50);
    ASSERT_EQ(scene.maxX, 150);
    scene.angle = 90;
    scene.velocityX = 3;
    scene.velocityY = 2;
    const int32_t y = scene.centreY;
    EXPECT_EQ(frameOf(tick()).width, clientWidth + 1);
    EXPECT_EQ(scene.centreX, 100);
    EXPECT_EQ(scene.lastMoveX, 0);
    EXPECT_EQ(scene.centreY, y + 2);
}

// A row as wide as the window pins minX = maxX at the centre line: both
// horizontal tests fire every tick and the centre stays, heading right.
TEST_F(Travel, PinnedLimitsBounceBothWaysEveryTick) {
    settings.horizontalSize = 50;
    layOutSquares(1);
    ASSERT_EQ(scene.minX, clientWidth / 2);
    ASSERT_EQ(scene.maxX, clientWidth / 2);
    for (int i = 0; i < 3; ++i) {
        tick();
        EXPECT_EQ(scene.centreX, clientWidth / 2) << i;
        EXPECT_EQ(scene.velocityX, drawnSpeed) << i;
        EXPECT_EQ(scene.lastMoveX, 0) << i;
    }
}

} // namespace
