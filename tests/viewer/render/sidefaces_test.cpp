// Which caps and walls of a slot face the viewer, and the order in which the
// facing walls are painted.

#include "paint_test_surface.h"

#include "tests/case_name.h"
#include "viewer/render/sidefaces.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A square outline (clockwise with y up, as the layout leaves it) extruded
// with the back cap seen shifted by (dx, dy) from the front cap.
void setObliqueSquare(double dx, double dy, int windingFlag) {
    scene = Scene{};
    const double x[] = {0, 40, 40, -40, -40};
    const double y[] = {0, 40, -40, -40, 40};
    const int n = 4;
    scene.pointCount[1] = n;
    contourCount(1) = 1;
    scene.contourFirst[1][1] = 1;
    scene.contourLast[1][1] = n;
    scene.windingFlag[1] = windingFlag;
    for (int k = 1; k <= n; ++k) {
        scene.projX[1][k] = x[k];
        scene.projY[1][k] = y[k];
        scene.projX[1][n + k] = x[k] + dx;
        scene.projY[1][n + k] = y[k] + dy;
        const int next = k == n ? 1 : k + 1;
        scene.wallQuads[1][k] = {0, {n + k, k, next, n + next}};
        scene.hullEdge[1][k] = 1;
    }
}

std::vector<int> facingFaces(const SideFaceWork& work) {
    std::vector<int> faces;
    for (int i = 1; i <= work.visibleCount; ++i) {
        faces.push_back(work.visible[i].face);
    }
    return faces;
}

std::vector<int> paintOrder(const SideFaceWork& work) {
    return {work.paintOrder + 1, work.paintOrder + 1 + work.paintOrderCount};
}

struct FacingCase {
    std::string view;
    double dx, dy;
    int windingFlag;
    std::vector<int> facing;
    int frontFlag, backFlag;
};

void PrintTo(const FacingCase& c, std::ostream* out) {
    *out << c.view;
}

class FacingFaces : public ::testing::TestWithParam<FacingCase> {};

TEST_P(FacingFaces, CapFlagsAndFacingWalls) {
    const FacingCase& c = GetParam();
    setObliqueSquare(c.dx, c.dy, c.windingFlag);
    writeCapFlags(1);
    SideFaceWork work;
    findFacingFaces(1, work);
    EXPECT_EQ(facingFaces(work), c.facing) << c.view;
    EXPECT_EQ(scene.faceVisible[1][0], c.frontFlag) << c.view;
    EXPECT_EQ(scene.faceVisible[1][1], c.backFlag) << c.view;
    // Hull walls are placed at once, in list order, without comparisons.
    EXPECT_EQ(paintOrder(work), c.facing) << c.view;
    EXPECT_EQ(work.comparisons, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Views, FacingFaces,
    ::testing::Values(FacingCase{"right and top walls", 10, 5, 0, {1, 4}, 1, 0},
                      FacingCase{"right wall edge-on", 0, 5, 0, {4}, 1, 0},
                      FacingCase{"every wall edge-on", 0, 0, 0, {}, 1, 0},
                      FacingCase{"left and bottom walls", -10, -5, 0, {2, 3}, 1, 0},
                      FacingCase{"winding flag negates the caps", 10, 5, 1, {1, 4}, 0, 1}),
    NamedBy<&FacingCase::view>{});

TEST(FacingFaces, BoxSpansTheFourCorners) {
    setObliqueSquare(10, 5, 0);
    SideFaceWork work;
    findFacingFaces(1, work);
    const FaceBox& box = work.faceBox[1]; // corners (50, 45), (40, 40), (40, -40), (50, -35)
    EXPECT_EQ(box.minX, 40.0);
    EXPECT_EQ(box.maxX, 50.0);
    EXPECT_EQ(box.minY, -40.0);
    EXPECT_EQ(box.maxY, 45.0);
}

TEST(FacingFaces, CornersOutsideTheSlotAreNotRead) {
    setObliqueSquare(10, 5, 0);
    scene.wallQuads[1][1].quad[3] = 9; // beyond 2n = 8
    scene.wallQuads[1][4].quad[0] = 0;
    SideFaceWork work;
    findFacingFaces(1, work);
    EXPECT_TRUE(facingFaces(work).empty());
}

// The ordering driven by a scripted occlusion test: covers[{r, k}] means
// face k covers face r. Every call is logged.
std::vector<std::pair<int, int>> covering;
std::vector<std::pair<int, int>> calls;

// The reference plane as each call found it: -1 when not yet worked out,
// else the face it was worked out for.
std::vector<int> referencePlanes;

bool scriptedTest(int, int reference, int candidate, const FaceBox&, const FaceBox&,
                  FacePlane& referencePlane, FacePlane& candidatePlane, ScreenRounding&) {
    calls.emplace_back(reference, candidate);
    referencePlanes.push_back(referencePlane.known ? static_cast<int>(referencePlane.a) : -1);
    if (!referencePlane.known) {
        referencePlane = {static_cast<double>(reference), 0, 0, 0, true};
    }
    candidatePlane = {static_cast<double>(candidate), 0, 0, 0, true};
    for (const auto& pair : covering) {
        if (pair.first == reference && pair.second == candidate) {
            return true;
        }
    }
    return false;
}

struct OrderCase {
    std::string behaviour;
    std::vector<std::pair<int, int>> faces; // face index, hull flag
    std::vector<std::pair<int, int>> covering;
    std::vector<int> paintOrder;
    int questions;                          // asked by the passes
    std::vector<std::pair<int, int>> calls; // worked out: each pair once
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.behaviour;
}

class Ordering : public ::testing::TestWithParam<OrderCase> {};

void startOrdering(const OrderCase& c, SideFaceWork& work) {
    work.visibleCount = 0;
    work.paintOrderCount = 0;
    work.comparisons = 0;
    work.evaluations = 0;
    for (const auto& [face, hull] : c.faces) {
        work.visible[++work.visibleCount] = {face, hull};
        if (hull) {
            work.paintOrder[++work.paintOrderCount] = face;
        }
    }
    covering = c.covering;
    calls.clear();
    referencePlanes.clear();
    orderFacingFaces(1, work, scriptedTest);
}

TEST_P(Ordering, PlacesAndCompares) {
    const OrderCase& c = GetParam();
    SideFaceWork work;
    startOrdering(c, work);
    EXPECT_EQ(paintOrder(work), c.paintOrder) << c.behaviour;
    EXPECT_EQ(calls, c.calls) << c.behaviour;
    EXPECT_EQ(work.comparisons, c.questions) << c.behaviour;
    EXPECT_EQ(work.evaluations, static_cast<int>(c.calls.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Passes, Ordering,
    ::testing::Values(
        OrderCase{"a single wall off the hull: one pass, no comparison", {{7, 0}}, {}, {7}, 0, {}},
        OrderCase{"hull walls are never compared",
                  {{2, 1}, {5, 0}, {6, 1}, {9, 0}},
                  {},
                  {2, 6, 5, 9},
                  1,
                  {{5, 9}}},
        OrderCase{"none covers another: list order",
                  {{1, 0}, {2, 0}, {3, 0}},
                  {},
                  {1, 2, 3},
                  3,
                  {{1, 2}, {1, 3}, {2, 3}}},
        OrderCase{"a switch restarts the scan from the top",
                  {{1, 0}, {2, 0}, {3, 0}},
                  {{1, 3}},
                  {3, 1, 2},
                  4,
                  {{1, 2}, {1, 3}, {3, 2}}},
        OrderCase{"a switched pair is not compared again in the pass",
                  {{1, 0}, {2, 0}},
                  {{1, 2}, {2, 1}},
                  {2, 1},
                  1,
                  {{1, 2}}},
        OrderCase{"a chain of covers places the topmost first",
                  {{1, 0}, {2, 0}, {3, 0}},
                  {{1, 2}, {2, 3}},
                  {3, 2, 1},
                  4,
                  {{1, 2}, {2, 3}, {3, 1}}}),
    NamedBy<&OrderCase::behaviour>{});

// The reference's plane is worked out once per reference and, at a switch,
// taken over from the candidate that becomes the reference.
TEST(OrderingPlanes, KeptForTheReferenceAndTakenOverAtASwitch) {
    SideFaceWork work;
    startOrdering({"", {{1, 0}, {2, 0}, {3, 0}}, {{1, 3}}, {}, 0, {}}, work);
    ASSERT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {3, 2}}));
    EXPECT_EQ(referencePlanes, (std::vector<int>{-1, 1, 3}));
}

// The walls as painted: screen points are the projected ones moved into a
// 120 x 120 frame (y down), walls in a dark green.
std::vector<std::string> paintedLines(double dx, double dy) {
    setObliqueSquare(dx, dy, 0);
    scene.currentSlot = 1;
    scene.wallColour[1] = {0, 192, 0};
    for (int j = 1; j <= 8; ++j) {
        scene.screenX[1][j] = static_cast<int32_t>(scene.projX[1][j]) + 60;
        scene.screenY[1][j] = 60 - static_cast<int32_t>(scene.projY[1][j]);
    }
    PaintTestSurface frame(120, 120);
    paintSideFaces(nullptr, nullptr, frame.dc(), nullptr);
    return frame.shownLines();
}

TEST(SideFacePainting, HullWallsFromTheHighestIndexDown) {
    EXPECT_EQ(
        paintedLines(10, 5),
        (std::vector<std::string>{"frame 120 120 0 0", "polygon 00c000 30 15 20 20 100 20 110 15",
                                  "polygon 00c000 110 15 100 20 100 100 110 95"}));
    EXPECT_EQ(scene.faceVisible[1][0], 1);
    EXPECT_EQ(scene.faceVisible[1][1], 0);
}

TEST(SideFacePainting, NoFacingWallPaintsNothingButWritesTheCapFlags) {
    setObliqueSquare(0, 0, 1);
    scene.currentSlot = 1;
    scene.faceVisible[1][0] = 7;
    scene.faceVisible[1][1] = 7;
    PaintTestSurface frame(120, 120);
    paintSideFaces(nullptr, nullptr, frame.dc(), nullptr);
    EXPECT_EQ(frame.shownLines(), std::vector<std::string>{"frame 120 120 0 0"});
    EXPECT_EQ(scene.faceVisible[1][0], 0); // front value 6400, negated by the winding flag
    EXPECT_EQ(scene.faceVisible[1][1], 1);
}

// A slot of fewer than three points (the loader's empty slots have none)
// shows nothing and no cap.
TEST(SideFacePainting, SlotsOfFewerThanThreePointsShowNothing) {
    for (int n : {0, 1, 2}) {
        setObliqueSquare(10, 5, 0);
        scene.pointCount[1] = n;
        scene.currentSlot = 1;
        scene.faceVisible[1][0] = 1;
        scene.faceVisible[1][1] = 1;
        PaintTestSurface frame(120, 120);
        paintSideFaces(nullptr, nullptr, frame.dc(), nullptr);
        EXPECT_EQ(frame.shownLines(), std::vector<std::string>{"frame 120 120 0 0"}) << n;
        EXPECT_EQ(scene.faceVisible[1][0], 0) << n;
        EXPECT_EQ(scene.faceVisible[1][1], 0) << n;
    }
}

} // namespace
