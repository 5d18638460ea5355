// The cap painter on a 20 x 20 frame: which cap it paints, holes and
// overlaps under the even-odd rule, the black outline, and the drawing order.

#include "paint_test_surface.h"

#include "tests/case_name.h"
#include "viewer/render/cap.h"
#include "viewer/render/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Contour = std::vector<std::pair<int, int>>;

// Slot 1 with the given contours as its front cap and the same contours
// moved by (1, 1) as its back cap; red front, dark red back.
void setCapSlot(const std::vector<Contour>& contours) {
    scene = Scene{};
    scene.currentSlot = 1;
    int n = 0;
    for (const Contour& contour : contours) {
        n += static_cast<int>(contour.size());
    }
    scene.pointCount[1] = n;
    contourCount(1) = static_cast<int>(contours.size());
    int k = 0;
    for (size_t c = 0; c < contours.size(); ++c) {
        scene.contourFirst[1][c + 1] = k + 1;
        for (const auto& [x, y] : contours[c]) {
            ++k;
            scene.screenX[1][k] = x;
            scene.screenY[1][k] = y;
            scene.screenX[1][n + k] = x + 1;
            scene.screenY[1][n + k] = y + 1;
        }
        scene.contourLast[1][c + 1] = k;
    }
    scene.frontColour[1] = {255, 0, 0};
    scene.backColour[1] = {128, 0, 0};
}

const Contour outer = {{2, 2}, {17, 2}, {17, 17}, {2, 17}};
const Contour hole = {{7, 7}, {12, 7}, {12, 12}, {7, 12}};
const Contour lowerSquare = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
const Contour upperSquare = {{7, 7}, {16, 7}, {16, 16}, {7, 16}};

struct Probe {
    int x, y;
    uint32_t pixel;
};

struct CapCase {
    std::string behaviour;
    std::vector<Contour> contours;
    int frontFlag, backFlag;
    int contourCountOverride; // -1: as many as given
    std::vector<Probe> probes;
    std::vector<std::string> lines; // empty: only the probes are checked
};

void PrintTo(const CapCase& c, std::ostream* out) {
    *out << c.behaviour;
}

constexpr uint32_t white = 0xffffff;
constexpr uint32_t red = 0xff0000;
constexpr uint32_t darkRed = 0x800000;
constexpr uint32_t black = 0x000000;

class CapPainter : public ::testing::TestWithParam<CapCase> {};

TEST_P(CapPainter, PaintsTheFacingCap) {
    const CapCase& c = GetParam();
    setCapSlot(c.contours);
    scene.faceVisible[1][0] = c.frontFlag;
    scene.faceVisible[1][1] = c.backFlag;
    if (c.contourCountOverride >= 0) {
        contourCount(1) = c.contourCountOverride;
    }
    PaintTestSurface frame(20, 20);
    paintCap(nullptr, nullptr, frame.dc(), nullptr);
    for (const Probe& p : c.probes) {
        EXPECT_EQ(frame.at(p.x, p.y), p.pixel) << c.behaviour << " at " << p.x << "," << p.y;
    }
    const std::vector<std::string> lines = frame.shownLines();
    if (!c.lines.empty()) {
        EXPECT_EQ(lines, c.lines) << c.behaviour;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CapPainter,
    ::testing::Values(
        CapCase{"edge-on: nothing drawn",
                {outer, hole},
                0,
                0,
                -1,
                {{4, 4, white}, {2, 2, white}},
                {"frame 20 20 0 0"}},
        CapCase{"both facing: the front cap, its hole left open, both outlined",
                {outer, hole},
                1,
                1,
                -1,
                {{4, 4, red}, {9, 9, white}, {2, 9, black}, {7, 9, black}, {18, 9, white}},
                {"frame 20 20 0 0",
                 "region ff0000 2 5 5 2 2 17 2 17 17 2 17 2 2 7 7 12 7 12 12 7 12 7 7",
                 "line 2 2 17 2", "line 17 2 17 17", "line 17 17 2 17", "line 2 17 2 2",
                 "line 7 7 12 7", "line 12 7 12 12", "line 12 12 7 12", "line 7 12 7 7"}},
        CapCase{"back only: the back copies in the dark colour",
                {outer},
                0,
                1,
                -1,
                {{4, 4, darkRed}, {18, 9, black}, {2, 9, white}},
                {"frame 20 20 0 0", "region 800000 1 5 3 3 18 3 18 18 3 18 3 3", "line 3 3 18 3",
                 "line 18 3 18 18", "line 18 18 3 18", "line 3 18 3 3"}},
        CapCase{"overlapping contours: the overlap stays open",
                {lowerSquare, upperSquare},
                1,
                0,
                -1,
                {{4, 4, red}, {9, 9, white}, {14, 14, red}},
                {}},
        CapCase{"no contours: nothing filled or outlined",
                {outer},
                1,
                0,
                0,
                {{4, 4, white}, {2, 2, white}, {2, 9, white}},
                {}}),
    NamedBy<&CapCase::behaviour>{});

// Contour ranges beyond the slot's points, or more than the fixed point list
// holds, are left out rather than read or written past the tables.
TEST(CapPainterBadShapes, ContoursOutsideTheSlotAreLeftOut) {
    setCapSlot({outer, hole});
    scene.faceVisible[1][0] = 1;
    scene.contourLast[1][2] = 50; // beyond n = 8
    contourCount(1) = 200;        // beyond the 13 contours
    for (int c = 3; c <= maxContours; ++c) {
        scene.contourFirst[1][c] = 1;
        scene.contourLast[1][c] = 8; // overlapping ranges: more than 58 points in all
    }
    PaintTestSurface frame(20, 20);
    paintCap(nullptr, nullptr, frame.dc(), nullptr);
    const std::vector<std::string> lines = frame.shownLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("region ff0000 6 5 9 9 9 9 9 ", 0), 0u) << lines[1];
}

TEST(CapPainterBadShapes, EmptySlotDrawsNothing) {
    setCapSlot({});
    scene.faceVisible[1][0] = 1;
    PaintTestSurface frame(20, 20);
    paintCap(nullptr, nullptr, frame.dc(), nullptr);
    EXPECT_EQ(frame.shownLines(), std::vector<std::string>{"frame 20 20 0 0"});
}

// The painter leaves the memory surface's brush and pen as it found them.
TEST(CapPainterObjects, SelectionRestored) {
    setCapSlot({outer});
    scene.faceVisible[1][0] = 1;
    PaintTestSurface frame(20, 20);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(4, 5, 6));
    HGDIOBJ firstBrush = SelectObject(frame.dc(), brush);
    HGDIOBJ firstPen = SelectObject(frame.dc(), pen);
    paintCap(nullptr, nullptr, frame.dc(), nullptr);
    EXPECT_EQ(SelectObject(frame.dc(), firstBrush), brush);
    EXPECT_EQ(SelectObject(frame.dc(), firstPen), pen);
    DeleteObject(brush);
    DeleteObject(pen);
}

// Every call deletes what it creates: thousands of calls, more than the
// platform has room for objects, still paint.
TEST(CapPainterObjects, NothingLeftBehind) {
    setCapSlot({outer, hole});
    scene.faceVisible[1][0] = 1;
    PaintTestSurface frame(20, 20);
    for (int i = 0; i < 5000; ++i) {
        paintCap(nullptr, nullptr, frame.dc(), nullptr);
    }
    scene.frontColour[1] = {0, 0, 255};
    paintCap(nullptr, nullptr, frame.dc(), nullptr);
    EXPECT_EQ(frame.at(4, 4), 0x0000ffu);
}

} // namespace
