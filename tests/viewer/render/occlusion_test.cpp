// The occlusion test's answers for pairs of faces given by their projected
// corners. Faces are flat quadrilaterals turning counter-clockwise on the
// screen (y up), so each faces the viewer; z grows away from the viewer.

#include "tests/case_name.h"
#include "viewer/render/occlusion.h"
#include "viewer/render/scene.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct Corner {
    double x, y, z;
};
using Quad = std::array<Corner, 4>;

// Face k uses the projected points 4k - 3 to 4k of slot 1.
void setFace(int face, const Quad& corners) {
    for (int i = 0; i < 4; ++i) {
        const int point = 4 * face - 3 + i;
        scene.wallQuads[1][face].quad[i] = point;
        scene.projX[1][point] = corners[i].x;
        scene.projY[1][point] = corners[i].y;
        scene.projZ[1][point] = corners[i].z;
    }
}

FaceBox boxOf(const Quad& q) {
    FaceBox box = {q[0].x, q[0].x, q[0].y, q[0].y};
    for (const Corner& c : q) {
        box.minX = std::min(box.minX, c.x);
        box.maxX = std::max(box.maxX, c.x);
        box.minY = std::min(box.minY, c.y);
        box.maxY = std::max(box.maxY, c.y);
    }
    return box;
}

Quad square(double x0, double y0, double x1, double y1, double z) {
    return {{{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}}};
}

// Two contours: faces 1 to 4 and faces 5 to 8.
void setTwoContours() {
    scene = Scene{};
    contourCount(1) = 2;
    scene.contourFirst[1][1] = 1;
    scene.contourLast[1][1] = 4;
    scene.contourFirst[1][2] = 5;
    scene.contourLast[1][2] = 8;
}

bool ask(int r, int k, const Quad& rq, const Quad& kq) {
    setFace(r, rq);
    setFace(k, kq);
    FacePlane referencePlane = {};
    FacePlane candidatePlane = {};
    ScreenRounding rounding;
    clearScreenRounding(rounding);
    return facesInFront(1, r, k, boxOf(rq), boxOf(kq), referencePlane, candidatePlane, rounding);
}

// The reference (0..10 square, far) and a candidate overlapping its upper
// right corner nearer the viewer: the candidate covers the reference.
const Quad farSquare = square(0, 0, 10, 10, 10);
const Quad nearOverlap = square(5, 5, 15, 15, 0);

struct Case {
    std::string rule;
    int reference;
    int candidate;
    Quad referenceCorners;
    Quad candidateCorners;
    bool expected;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.rule;
}

class FacesInFront : public ::testing::TestWithParam<Case> {};

TEST_P(FacesInFront, Answers) {
    const Case& c = GetParam();
    setTwoContours();
    EXPECT_EQ(ask(c.reference, c.candidate, c.referenceCorners, c.candidateCorners), c.expected)
        << c.rule;
}

// A strip above the line y = x (the reference, depth 10) and one below it
// (the candidate, nearer the farther it lies below the line); they meet only
// along y = x, where their depths are equal. Shifted by (10, 10) the lines
// keep their slopes and offsets but x = 0 leaves both strips.
Quad stripAbove(double shift) {
    return {{{-5 + shift, -5 + shift, 10},
             {5 + shift, 5 + shift, 10},
             {4 + shift, 6 + shift, 10},
             {-6 + shift, -4 + shift, 10}}};
}
Quad stripBelow(double shift) {
    return {{{-2 + shift, -4 + shift, 8},
             {8 + shift, 6 + shift, 8},
             {8 + shift, 8 + shift, 10},
             {-2 + shift, -2 + shift, 10}}};
}

// The candidate meets the reference's corner (10, 10) only with two of its
// own end points; depth z.
Quad cornerTouch(double z) {
    return {{{15, 5, z}, {15, 15, z}, {5, 15, z}, {10, 10, z}}};
}

// A bar across the reference, nearer at x = 0 (z = 0) and farther at
// x = 10 (z = 20): crossed first where it is farther.
const Quad tiltedBar = {{{-5, 4, -10}, {15, 4, 30}, {15, 6, 30}, {-5, 6, -10}}};

INSTANTIATE_TEST_SUITE_P(
    Rules, FacesInFront,
    ::testing::Values(
        Case{"overlapping nearer candidate", 1, 3, farSquare, nearOverlap, true},
        Case{"next face in the contour", 2, 3, farSquare, nearOverlap, false},
        Case{"previous face in the contour", 3, 2, farSquare, nearOverlap, false},
        Case{"first face against the contour's last", 5, 8, farSquare, nearOverlap, false},
        Case{"last face against the contour's first", 8, 5, farSquare, nearOverlap, false},
        Case{"last and first of different contours", 4, 5, farSquare, nearOverlap, true},
        Case{"rectangles sharing only an edge", 1, 3, farSquare, square(10, 0, 20, 10, 0), false},
        Case{"candidate wholly behind the reference", 1, 3, farSquare, square(5, 5, 15, 15, 20),
             false},
        Case{"reference wholly in front of the candidate", 1, 3, square(0, 0, 10, 10, 0),
             square(5, 5, 15, 15, 10), false},
        Case{"crossing at end points, candidate nearer", 1, 3, farSquare, cornerTouch(0), true},
        Case{"crossing at end points, equal depths", 1, 3, farSquare, cornerTouch(10), false},
        Case{"nearer at a later crossing than a farther one", 1, 3, farSquare, tiltedBar, true},
        Case{"parallel edges taken to cross at x = 0", 1, 3, stripAbove(0), stripBelow(0), true},
        Case{"parallel edges whose x = 0 lies outside them", 1, 3, stripAbove(10), stripBelow(10),
             false},
        Case{"reference inside and behind a larger candidate", 1, 3, square(2, 2, 8, 8, 10),
             square(0, 0, 10, 10, 0), true},
        Case{"larger candidate behind the reference inside it", 1, 3, square(0, 0, 10, 10, 0),
             square(2, 2, 8, 8, 10), false}),
    NamedBy<&Case::rule>{});

// The reference's plane, once worked out, is kept by the caller and used as
// given: a plane that puts the candidate behind the reference rejects it even
// where the corners alone say the candidate is nearer.
TEST(FacesInFrontPlanes, UsesTheReferencePlaneItIsGiven) {
    setTwoContours();
    setFace(1, farSquare);
    setFace(3, nearOverlap);
    FacePlane referencePlane = {0.0, 0.0, 1.0, -100.0, true}; // z = -100: everything behind
    FacePlane candidatePlane = {};
    ScreenRounding rounding;
    clearScreenRounding(rounding);
    EXPECT_FALSE(facesInFront(1, 1, 3, boxOf(farSquare), boxOf(nearOverlap), referencePlane,
                              candidatePlane, rounding));

    FacePlane freshPlane = {};
    EXPECT_TRUE(facesInFront(1, 1, 3, boxOf(farSquare), boxOf(nearOverlap), freshPlane,
                             candidatePlane, rounding));
    EXPECT_TRUE(freshPlane.known);
    EXPECT_TRUE(candidatePlane.known);
    EXPECT_GT(candidatePlane.c, 0.0);
}

} // namespace
