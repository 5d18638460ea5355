// The side-face occlusion test: whether one facing side face of a character
// covers another somewhere on the screen and must therefore be painted after
// it.
#pragma once

#include "viewer/render/scene.h"

// The screen rectangle of a face: least and greatest projected x and y of its
// four corners.
struct FaceBox {
    double minX;
    double maxX;
    double minY;
    double maxY;
};

// The plane of a face: its normal N = (a, b, c) and N · C3, the value of N at
// the face's third corner. Worked out once when `known` is false and kept by
// the caller, so that a face that stays the reference, or a candidate that
// becomes the reference, never has its normal computed twice.
struct FacePlane {
    double a;
    double b;
    double c;
    double atThirdCorner;
    bool known;
};

// The slot's projected points with x and y rounded to 13 significant digits,
// as the edge crossings compare them; each point is rounded at its first use
// and kept for all the tests of one ordering.
struct ScreenRounding {
    double x[maxProjected + 1];
    double y[maxProjected + 1];
    bool known[maxProjected + 1];
};

void clearScreenRounding(ScreenRounding& rounding);

// True when the candidate face covers the reference face somewhere and is to
// be painted after it. Both faces are facing side faces of `slot` whose
// corners lie within the slot's projected points. Fills the planes it needs
// and leaves everything else unchanged.
bool facesInFront(int slot, int reference, int candidate, const FaceBox& referenceBox,
                  const FaceBox& candidateBox, FacePlane& referencePlane, FacePlane& candidatePlane,
                  ScreenRounding& rounding);
