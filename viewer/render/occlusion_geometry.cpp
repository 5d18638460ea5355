/*
 * Gives the occlusion test a face's corners, its plane and a point's side of that plane. Corners
 * start with unrounded coordinates, which planes and depths use; rounded screen values come later
 * from a cache indexed by point number alone. That cache therefore serves one slot in one
 * projection and must be cleared before either changes.
 */
#include "viewer/render/occlusion_geometry.h"

#include "viewer/render/round_digits.h"
#include "viewer/render/scene.h"

void clearScreenRounding(ScreenRounding& rounding) {
    for (bool& known : rounding.known) {
        known = false;
    }
}

FaceCorners faceCorners(int slot, int face) {
    FaceCorners corners;
    const WallQuad& wall = scene.wallQuads[slot][face];
    for (int i = 0; i < 4; ++i) {
        const int point = wall.quad[i];
        // The zero screen values are placeholders, so roundCorners must run before any edge is
        // built from these corners.
        corners.corner[i] = {scene.projX[slot][point], scene.projY[slot][point],
                             scene.projZ[slot][point], 0.0, 0.0};
        corners.point[i] = point;
    }
    return corners;
}

void roundCorners(int slot, FaceCorners& face, ScreenRounding& rounding) {
    constexpr int screenDigits = 13;
    for (int i = 0; i < 4; ++i) {
        const int point = face.point[i];
        // Adjoining walls share points, so a later face reuses the values stored here.
        if (!rounding.known[point]) {
            rounding.x[point] = roundToDigits(scene.projX[slot][point], screenDigits);
            rounding.y[point] = roundToDigits(scene.projY[slot][point], screenDigits);
            rounding.known[point] = true;
        }
        face.corner[i].screenX = rounding.x[point];
        face.corner[i].screenY = rounding.y[point];
    }
}

FacePlane facePlane(const FaceCorners& face) {
    const double x1 = face.corner[0].x, y1 = face.corner[0].y, z1 = face.corner[0].z;
    const double x2 = face.corner[1].x, y2 = face.corner[1].y, z2 = face.corner[1].z;
    const double x3 = face.corner[2].x, y3 = face.corner[2].y, z3 = face.corner[2].z;
    FacePlane plane;
    // The normal is not scaled to unit length: corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1),
    // while coinciding corners give a zero normal.
    plane.a = y1 * (z2 - z3) + y2 * (z3 - z1) + y3 * (z1 - z2);
    plane.b = z1 * (x2 - x3) + z2 * (x3 - x1) + z3 * (x1 - x2);
    plane.c = x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2);
    plane.atThirdCorner = plane.a * x3 + plane.b * y3 + plane.c * z3;
    plane.known = true;
    return plane;
}

double planeValue(const FacePlane& plane, const FaceCorner& point) {
    // With that example plane, a point at z = 2 yields 2, behind; only the sign is comparable
    // between faces.
    return plane.a * point.x + plane.b * point.y + plane.c * point.z - plane.atThirdCorner;
}
