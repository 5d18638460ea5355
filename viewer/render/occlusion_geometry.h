// The corner geometry of side faces that the occlusion test works on.
#pragma once

#include "viewer/render/occlusion.h"

struct FaceCorner {
    double x;
    double y;
    double z;
    double screenX; // x and y rounded to 13 significant digits
    double screenY;
};

// Corners C1 to C4 of a face in its drawing order; edge i runs from corner i
// to corner i + 1, the last back to the first.
struct FaceCorners {
    FaceCorner corner[4];
    int point[4]; // the projected point number of each corner
};

// The corners as projected; their rounded screen values come later, from
// roundCorners, only for faces that get as far as the edge crossings.
FaceCorners faceCorners(int slot, int face);
void roundCorners(int slot, FaceCorners& face, ScreenRounding& rounding);

// Normal and third-corner value of the plane through C1, C2 and C3.
FacePlane facePlane(const FaceCorners& face);

// N · P − N · C3: positive behind the plane as the viewer sees it, negative
// in front of it (the normal's c is positive for a facing face).
double planeValue(const FacePlane& plane, const FaceCorner& point);

// True when an edge of the reference and an edge of the candidate, taken in
// edge order, cross on the screen at a point where the candidate is nearer the
// viewer than the reference.
bool candidateNearerAtCrossing(const FaceCorners& reference, const FaceCorners& candidate);
