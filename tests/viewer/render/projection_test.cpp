// The projection of the outline onto the screen: front and back copies,
// turn, tilt, perspective, own-axis spin and the truncation to integers.

#include "layout_test_fixture.h"
#include "viewer/render/projection.h"
#include "viewer/render/truncate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class ProjectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetRenderer();
        scene.perspectiveFactor = 0.0015;
        scene.centreX = 320;
        scene.centreY = 240;
    }
    void TearDown() override { useSystemTickCount(); }
};

// Outline points already in pixels relative to the group centre.
void placePoints(int slot, const std::vector<OutlinePoint>& points, int32_t offset = 0) {
    scene.pointCount[slot] = static_cast<int32_t>(points.size());
    for (size_t k = 1; k <= points.size(); ++k) {
        scene.outlineX[slot][k] = points[k - 1].x;
        scene.outlineY[slot][k] = points[k - 1].y;
    }
    scene.slotOffsetX[slot] = offset;
}

struct ProjectedPoint {
    int j;
    double x;
    double y;
    double z;
    int32_t screenX;
    int32_t screenY;
};

void expectProjected(int slot, const ProjectedPoint& p) {
    EXPECT_EQ(scene.projX[slot][p.j], p.x) << "point " << p.j;
    EXPECT_EQ(scene.projY[slot][p.j], p.y) << "point " << p.j;
    EXPECT_EQ(scene.projZ[slot][p.j], p.z) << "point " << p.j;
    EXPECT_EQ(scene.screenX[slot][p.j], p.screenX) << "point " << p.j;
    EXPECT_EQ(scene.screenY[slot][p.j], p.screenY) << "point " << p.j;
}

TEST_F(ProjectionTest, FrontFaceLiesNearerAndFurtherOutAtAngleZero) {
    // H = 10 × 10: the front copies at z = -100, the back copies at +100.
    placePoints(1, {{40, 40}, {-40, -20}});
    projectSlots();
    const double front = 1.0 - 100 * 0.0015;
    const double back = 1.0 + 100 * 0.0015;
    const std::vector<ProjectedPoint> expected = {
        {1, 40 / front, 40 / front, -100 / front, 47, 47},
        {2, -40 / front, -20 / front, -100 / front, -47, -23},
        {3, 40 / back, 40 / back, 100 / back, 34, 34},
        {4, -40 / back, -20 / back, 100 / back, -34, -17},
    };
    for (const ProjectedPoint& p : expected) {
        expectProjected(1, p);
    }
}

TEST_F(ProjectionTest, ScreenCoordinatesAreTruncatedNotRounded) {
    // H = 1 and p = 9: the back copies are divided by 10, the front copies
    // by -8.
    settings.thickness = 1;
    settings.verticalSize = 1;
    scene.perspectiveFactor = 9.0;
    placePoints(1, {{-7, 29}});
    projectSlots();
    expectProjected(1, {1, -7 / -8.0, 29 / -8.0, -1 / -8.0, 0, -3});
    expectProjected(1, {2, -0.7, 2.9, 0.1, 0, 2});
}

struct TruncationCase {
    double value;
    int32_t expected;
};

TEST(TruncateToInt32, TruncatesTowardZeroAndSaturates) {
    const double infinity = std::numeric_limits<double>::infinity();
    const std::vector<TruncationCase> cases = {
        {-0.7, 0},
        {2.9, 2},
        {-2.9, -2},
        {2147483647.9, INT32_MAX},
        {2147483648.0, INT32_MAX},
        {-2147483648.9, INT32_MIN},
        {-2147483649.0, INT32_MIN},
        {1e300, INT32_MAX},
        {-infinity, INT32_MIN},
        {infinity, INT32_MAX},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const TruncationCase& c : cases) {
        EXPECT_EQ(truncateToInt32(c.value), c.expected) << c.value;
    }
}

void expectFrontEqualsBack(int slot, int n) {
    for (int k = 1; k <= n; ++k) {
        EXPECT_EQ(scene.projX[slot][k], scene.projX[slot][n + k]) << "point " << k;
        EXPECT_EQ(scene.projY[slot][k], scene.projY[slot][n + k]) << "point " << k;
        EXPECT_EQ(scene.projZ[slot][k], scene.projZ[slot][n + k]) << "point " << k;
    }
}

TEST_F(ProjectionTest, NoThicknessPutsBothFacesTogether) {
    settings.thickness = 0;
    placePoints(1, {{40, 40}, {-40, -20}, {13, -7}});
    projectSlots();
    expectFrontEqualsBack(1, 3);
    expectProjected(1, {3, 13, -7, 0, 13, -7});
}

TEST_F(ProjectionTest, HalfDepthWrapsAsA32BitProduct) {
    // 65536 × 65536 = 2^32 wraps to 0.
    settings.thickness = 65536;
    settings.verticalSize = 65536;
    placePoints(1, {{40, 40}, {-40, -20}});
    projectSlots();
    expectFrontEqualsBack(1, 2);
}

TEST_F(ProjectionTest, AtNinetyDegreesTheFrontFaceLiesOnTheRight) {
    scene.angle = 90;
    placePoints(1, {{0, 0}, {50, 0}});
    projectSlots();
    // The front copy of (0, 0) turns to x = +H, the back copy to -H.
    EXPECT_NEAR(scene.projX[1][1], 100.0, 1e-3);
    EXPECT_NEAR(scene.projX[1][3], -100.0, 1e-3);
    EXPECT_NEAR(scene.projZ[1][1], 0.0, 1e-3);
    // A point right of the centre turns away from the viewer: depth 50.
    EXPECT_NEAR(scene.projZ[1][2], 50 / (1 + 50 * 0.0015), 1e-3);
    EXPECT_NEAR(scene.projX[1][2], 100 / (1 + 50 * 0.0015), 1e-3);
}

TEST_F(ProjectionTest, OwnAxisSpinKeepsEveryCharacterAtItsPlace) {
    // Three slots 100 pixels apart; each has a point on its own axis and one
    // 10 pixels right of it, with no thickness.
    settings.slotCount = 3;
    settings.thickness = 0;
    settings.ownAxisSpin = 1;
    const int32_t offsets[4] = {0, -100, 0, 100};
    for (int s = 1; s <= 3; ++s) {
        placePoints(s, {{offsets[s], 5}, {offsets[s] + 10, 5}}, offsets[s]);
    }
    for (int32_t angle : {0, 45, 90, 137, 180, 270, 359}) {
        scene.angle = angle;
        projectSlots();
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(scene.projX[s][1], offsets[s]) << "angle " << angle << ", slot " << s;
        }
    }
    // At 90 degrees the point right of the axis has turned into depth; its
    // offset is added after the division, unscaled by the perspective.
    scene.angle = 90;
    projectSlots();
    for (int s = 1; s <= 3; ++s) {
        EXPECT_NEAR(scene.projX[s][2], offsets[s], 1e-3) << "slot " << s;
    }
}

TEST_F(ProjectionTest, WholeRowTurnsAboutTheGroupCentreWithoutOwnAxisSpin) {
    settings.slotCount = 3;
    settings.thickness = 0;
    for (int s = 1; s <= 3; ++s) {
        placePoints(s, {{100 * (s - 2), 5}}, 100 * (s - 2));
    }
    scene.angle = 90;
    projectSlots();
    // Every slot now lies on the axis, the right one far away.
    EXPECT_NEAR(scene.projX[3][1], 0.0, 1e-3);
    EXPECT_NEAR(scene.projZ[3][1], 100 / (1 + 100 * 0.0015), 1e-3);
    EXPECT_NEAR(scene.projZ[1][1], -100 / (1 - 100 * 0.0015), 1e-3);
}

void expectSameProjection(const Scene& a, const Scene& b, int slot, int n) {
    for (int j = 1; j <= 2 * n; ++j) {
        EXPECT_EQ(a.projX[slot][j], b.projX[slot][j]) << "point " << j;
        EXPECT_EQ(a.projY[slot][j], b.projY[slot][j]) << "point " << j;
        EXPECT_EQ(a.projZ[slot][j], b.projZ[slot][j]) << "point " << j;
        EXPECT_EQ(a.screenX[slot][j], b.screenX[slot][j]) << "point " << j;
        EXPECT_EQ(a.screenY[slot][j], b.screenY[slot][j]) << "point " << j;
    }
}

struct UntiltedCase {
    int32_t clientHeight;
    int32_t centreY;
};

TEST_F(ProjectionTest, NoTiltAtTheMiddleOfTheWindowOrWithoutAClientArea) {
    const std::vector<UntiltedCase> cases = {{480, 240}, {481, 240}, {0, 0}, {0, 37}};
    for (const UntiltedCase& c : cases) {
        scene.clientHeight = c.clientHeight;
        scene.centreY = c.centreY;
        scene.angle = 30;
        placePoints(1, {{40, 40}, {-40, -20}, {13, -7}});
        settings.viewTilt = 0;
        projectSlots();
        const Scene untilted = scene;
        settings.viewTilt = 7;
        projectSlots();
        SCOPED_TRACE("client height " + std::to_string(c.clientHeight) + ", centre " +
                     std::to_string(c.centreY));
        expectSameProjection(untilted, scene, 1, 3);
    }
}

struct TiltCase {
    int32_t centreY;
    double frontY;
    double frontZ;
    double backY;
    double backZ;
};

TEST_F(ProjectionTest, TiltShowsTheLowerHalfFromAboveAndTheUpperFromBelow) {
    // viewTilt 3 at the bottom edge turns by +30 degrees, at the top by -30:
    // for (0, 40) with H = 20, Yt = 40 cos φ ∓ 20 sin φ, Zt = ∓20 cos φ - 40 sin φ.
    const std::vector<TiltCase> cases = {
        {480, 26.102237, -39.533632, 44.821163, -2.690307},
        {0, 44.462311, 2.668768, 23.334719, 35.342035},
    };
    settings.viewTilt = 3;
    settings.thickness = 2;
    placePoints(1, {{0, 40}});
    for (const TiltCase& c : cases) {
        scene.centreY = c.centreY;
        projectSlots();
        EXPECT_NEAR(scene.projY[1][1], c.frontY, 1e-5) << "centre " << c.centreY;
        EXPECT_NEAR(scene.projZ[1][1], c.frontZ, 1e-5) << "centre " << c.centreY;
        EXPECT_NEAR(scene.projY[1][2], c.backY, 1e-5) << "centre " << c.centreY;
        EXPECT_NEAR(scene.projZ[1][2], c.backZ, 1e-5) << "centre " << c.centreY;
    }
}

TEST_F(ProjectionTest, ZeroDivisorSaturatesTheScreenCoordinates) {
    // H = 2 and p = 0.5: the front copies have D = 1 - 2 × 0.5 = 0.
    settings.thickness = 1;
    settings.verticalSize = 2;
    scene.perspectiveFactor = 0.5;
    placePoints(1, {{5, 0}, {-5, 3}});
    projectSlots();
    EXPECT_EQ(scene.screenX[1][1], INT32_MAX);
    EXPECT_EQ(scene.screenY[1][1], 0); // 0 / 0
    EXPECT_EQ(scene.screenX[1][2], INT32_MIN);
    EXPECT_EQ(scene.screenY[1][2], INT32_MAX);
    // The back copies have D = 2.
    expectProjected(1, {3, 2.5, 0, 1, 2, 0});
    expectProjected(1, {4, -2.5, 1.5, 1, -2, 1});
}

TEST_F(ProjectionTest, OnlyActiveSlotsWithPointsAreProjected) {
    const double untouched = -12345.0;
    for (int s = 1; s <= maxSlots; ++s) {
        placePoints(s, {{10, 10}});
        for (int j = 0; j <= maxProjected; ++j) {
            scene.projX[s][j] = untouched;
        }
    }
    scene.pointCount[2] = 0;
    scene.pointCount[3] = maxPoints + 1;
    scene.pointCount[4] = -3;
    settings.slotCount = 5;
    projectSlots();
    const std::vector<std::pair<int, bool>> projected = {
        {1, true}, {2, false}, {3, false}, {4, false}, {5, true}, {6, false}, {9, false}};
    for (const auto& [slot, written] : projected) {
        EXPECT_EQ(scene.projX[slot][1] != untouched, written) << "slot " << slot;
        EXPECT_EQ(scene.projX[slot][3], untouched) << "slot " << slot;
    }
    // More than nine slots: the nine that exist.
    settings.slotCount = 1000;
    projectSlots();
    EXPECT_NE(scene.projX[9][1], untouched);
    settings.slotCount = INT32_MIN;
    scene.projX[1][1] = untouched;
    projectSlots();
    EXPECT_EQ(scene.projX[1][1], untouched);
}

} // namespace
