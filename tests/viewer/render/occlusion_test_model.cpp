// The occlusion test against a plain model of its steps: every coordinate,
// crossing and depth rounded through the decimal text at once, nothing
// cached or skipped. The answers must agree for every pair of faces, also
// where edges are vertical, parallel, meet at end points, or differ from
// each other only in the last digits.

#include "through_text.h"

#include "viewer/render/occlusion.h"
#include "viewer/render/scene.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct P {
    double x, y, z;
};

// Goes through the face's point index, so two faces naming the same point get bit-identical
// corners.
P corner(int face, int i) {
    const int point = scene.wallQuads[1][face].quad[i];
    return {scene.projX[1][point], scene.projY[1][point], scene.projZ[1][point]};
}

// The contour whose range holds r decides, and its ends wrap round: in a contour 1 to 8, face 1
// neighbours 2 and 8. A face of another contour is no neighbour.
bool modelNeighbours(int r, int k) {
    for (int c = 1; c <= contourCount(1); ++c) {
        const int first = scene.contourFirst[1][c], last = scene.contourLast[1][c];
        if (r < first || r > last) {
            continue;
        }
        if (r == first) {
            return k == last || k == r + 1;
        }
        if (r == last) {
            return k == first || k == r - 1;
        }
        return k == r + 1 || k == r - 1;
    }
    return false;
}

struct Plane {
    double a, b, c, d;
};

// The first three corners fix the normal, and d makes the third corner's value zero. For (0,0),
// (10,0), (10,10) at depth 10 this gives c = 100 and d = 1000, so a point at depth 0 has value
// -1000: with counter-clockwise corners, negative is nearer the viewer. The values are compared
// with zero unrounded, so the order of the terms matters.
Plane modelPlane(int face) {
    const P p1 = corner(face, 0), p2 = corner(face, 1), p3 = corner(face, 2);
    Plane n;
    n.a = p1.y * (p2.z - p3.z) + p2.y * (p3.z - p1.z) + p3.y * (p1.z - p2.z);
    n.b = p1.z * (p2.x - p3.x) + p2.z * (p3.x - p1.x) + p3.z * (p1.x - p2.x);
    n.c = p1.x * (p2.y - p3.y) + p2.x * (p3.y - p1.y) + p3.x * (p1.y - p2.y);
    n.d = n.a * p3.x + n.b * p3.y + n.c * p3.z;
    return n;
}

double value(const Plane& n, const P& p) {
    return n.a * p.x + n.b * p.y + n.c * p.z - n.d;
}

// Strict comparisons: spans 0 to 10 and 10 to 20 touch and are not beyond each other, so edges
// meeting at end points go on to the crossing.
bool beyond(double f1, double f2, double e1, double e2) {
    return (f1 > e1 && f1 > e2 && f2 > e1 && f2 > e2) || (f1 < e1 && f1 < e2 && f2 < e1 && f2 < e2);
}

bool out(double v, double e1, double e2) {
    return (v > e1 && v > e2) || (v < e1 && v < e2);
}

// True if edge F of the candidate is nearer than edge E of the reference where they cross.
bool modelEdgePair(const P& E1, const P& E2, const P& F1, const P& F2) {
    const double ex1 = throughText(E1.x, 13), ey1 = throughText(E1.y, 13),
                 ex2 = throughText(E2.x, 13), ey2 = throughText(E2.y, 13);
    const double fx1 = throughText(F1.x, 13), fy1 = throughText(F1.y, 13),
                 fx2 = throughText(F2.x, 13), fy2 = throughText(F2.y, 13);
    if (beyond(fx1, fx2, ex1, ex2) || beyond(fy1, fy2, ey1, ey2)) {
        return false;
    }
    // Decided on the rounded values, so an edge whose x differs only past the 13th digit counts as
    // vertical and has its depth taken along y.
    const bool ev = ex1 == ex2, fv = fx1 == fx2;
    double me = 0, ce = 0, mf = 0, cf = 0;
    if (!ev) {
        me = (ey2 - ey1) / (ex2 - ex1);
        ce = ey1 - me * ex1;
    }
    if (!fv) {
        mf = (fy2 - fy1) / (fx2 - fx1);
        cf = fy1 - mf * fx1;
    }
    double x, y;
    if (ev && fv) {
        return false;
    } else if (ev) {
        x = ex1;
        y = mf * x + cf;
    } else if (fv) {
        x = fx1;
        y = me * x + ce;
    } else {
        // Equal slopes have no quotient, so x = 0 stands in and the range test below decides. Two
        // edges along y = x from -5 to 5 cross at (0, 0); moved to 5 to 15 they do not.
        x = me == mf ? 0.0 : (ce - cf) / (mf - me);
        y = me * x + ce;
    }
    // Rounding lets a crossing worked out as 9.99999999999999 match an end point at 10 instead of
    // falling just outside it.
    x = throughText(x, 13);
    y = throughText(y, 13);
    if (out(x, ex1, ex2) || out(y, ey1, ey2) || out(x, fx1, fx2) || out(y, fy1, fy2)) {
        return false;
    }
    // Interpolates between the unrounded corners at the rounded crossing. An edge with no extent
    // along the chosen axis gets slope 0, hence the depth of its first corner.
    auto depth = [&](const P& a, const P& b, bool vertical) {
        if (!vertical) {
            const double g = b.x - a.x == 0.0 ? 0.0 : (b.z - a.z) / (b.x - a.x);
            return (a.z - g * a.x) + g * x;
        }
        const double g = b.y - a.y == 0.0 ? 0.0 : (b.z - a.z) / (b.y - a.y);
        return (a.z - g * a.y) + g * y;
    };
    // Strict, so depths equal to 12 digits do not cover.
    return throughText(depth(F1, F2, fv), 12) < throughText(depth(E1, E2, ev), 12);
}

bool modelFacesInFront(int r, int k, const FaceBox& R, const FaceBox& K) {
    if (modelNeighbours(r, k)) {
        return false;
    }
    if (!(R.maxX > K.minX && R.minX < K.maxX && R.maxY > K.minY && K.maxY > R.minY)) {
        return false;
    }
    const Plane nr = modelPlane(r);
    bool allBehind = true;
    for (int i = 0; i < 4; ++i) {
        allBehind = allBehind && value(nr, corner(k, i)) > 0.0;
    }
    // One corner in the reference's plane or before it is enough to go on.
    if (allBehind) {
        return false;
    }
    const Plane nk = modelPlane(k);
    int nearCount = 0, farCount = 0;
    for (int i = 0; i < 4; ++i) {
        const double v = value(nk, corner(r, i));
        nearCount += v < 0.0;
        farCount += v > 0.0;
    }
    if (nearCount == 4) {
        return false;
    }
    // One crossing with the candidate nearer settles the answer, even if it is farther at another;
    // the modulo closes each quadrilateral.
    for (int e = 0; e < 4; ++e) {
        for (int f = 0; f < 4; ++f) {
            if (modelEdgePair(corner(r, e), corner(r, (e + 1) % 4), corner(k, f),
                              corner(k, (f + 1) % 4))) {
                return true;
            }
        }
    }
    // Without such a crossing the candidate covers only a reference lying wholly behind its plane,
    // with its box inside the candidate's, shared borders included. A 2 to 8 square at depth 10
    // behind a 0 to 10 square at depth 0 passes.
    return farCount == 4 && R.minX >= K.minX && R.maxX <= K.maxX && R.minY >= K.minY &&
           R.maxY <= K.maxY;
}

FaceBox boxOf(int face) {
    FaceBox box = {1e300, -1e300, 1e300, -1e300};
    for (int i = 0; i < 4; ++i) {
        const P p = corner(face, i);
        box.minX = std::min(box.minX, p.x);
        box.maxX = std::max(box.maxX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

// Points on a coarse grid, so that edges are often vertical, parallel or
// share points, each coordinate sometimes moved by a few units in its 13th
// or 15th digit, or scaled to the size of rounding noise.
double coordinate(std::mt19937_64& random) {
    // The cast comes before the subtraction because the generator's result is unsigned and would
    // wrap below zero. The grid runs from -4 to 4.
    const double grid = static_cast<double>(static_cast<int>(random() % 9) - 4);
    switch (random() % 6) {
    case 0:
        return grid;
    case 1:
        // Steps of 1e-11 are the 13th digit of 12.5 to 50, so they survive the rounding.
        return grid * 12.5 + static_cast<double>(static_cast<int>(random() % 5) - 2) * 1e-11;
    case 2:
        // These steps vanish at 13 digits unless the grid value is 0, but still reach the planes,
        // which use unrounded corners.
        return grid * 7.0 + static_cast<double>(static_cast<int>(random() % 5) - 2) * 3e-14;
    case 3:
        return grid * 1e-12;
    case 4:
        return std::uniform_real_distribution<double>(-40.0, 40.0)(random);
    default:
        return grid * 100.0 / 3.0;
    }
}

TEST(FacesInFrontModel, AgreesWithThePlainSteps) {
    std::mt19937_64 random(4);
    scene = Scene{};
    // In one contour of eight, faces 1 and 5 are not neighbours, so that rule never ends a round
    // early.
    contourCount(1) = 1;
    scene.contourFirst[1][1] = 1;
    scene.contourLast[1][1] = 8;
    int compared = 0, covering = 0;
    for (int round = 0; round < 60000; ++round) {
        for (int point = 1; point <= 8; ++point) {
            scene.projX[1][point] = coordinate(random);
            scene.projY[1][point] = coordinate(random);
            scene.projZ[1][point] = coordinate(random);
        }
        // Faces 1 and 5 use corners 1 to 4 and 5 to 8, sometimes sharing one.
        scene.wallQuads[1][1] = {0, {1, 2, 3, 4}};
        // In every third round face 5 ends at point 2, the second corner of face 1, so the two
        // meet there exactly.
        scene.wallQuads[1][5] = {0, {5, 6, 7, round % 3 == 0 ? 2 : 8}};
        const FaceBox r = boxOf(1), k = boxOf(5);
        // Fresh in each round, since the points change under the same indices and a plane kept as
        // known would belong to the previous corners.
        FacePlane referencePlane = {}, candidatePlane = {};
        ScreenRounding rounding;
        clearScreenRounding(rounding);
        const bool answer = facesInFront(1, 1, 5, r, k, referencePlane, candidatePlane, rounding);
        ASSERT_EQ(answer, modelFacesInFront(1, 5, r, k)) << "round " << round;
        ++compared;
        covering += answer;
    }
    // Both answers occur often enough for the comparison to mean something.
    EXPECT_GT(covering, compared / 20);
    // With 60000 rounds, the covering answers must lie strictly between 3000 and 57000.
    EXPECT_LT(covering, compared - compared / 20);
}

} // namespace
