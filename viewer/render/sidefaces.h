// The side-face painter: which caps of the current slot face the viewer, and
// the side walls that face it, painted in an order where a wall that covers
// another comes later.
#pragma once

#include "platform/win32.h"
#include "viewer/render/occlusion.h"
#include "viewer/render/scene.h"

#include <cstdint>

// One entry of the list of facing faces: the face index and whether it has
// its place in the painting order yet.
struct VisibleFace {
    int32_t face;
    int32_t placed;
};

// The working storage of one call, sized for the largest slot; list positions
// and face indices count from 1.
struct SideFaceWork {
    VisibleFace visible[maxPoints + 1];
    int visibleCount;
    FaceBox faceBox[maxPoints + 1]; // by face index
    int32_t paintOrder[maxPoints + 1];
    int paintOrderCount;
    bool decidedPair[maxPoints + 1][maxPoints + 1]; // by list position
    ScreenRounding rounding;
    int comparisons; // calls of the occlusion test made
};

// The occlusion test's signature, so that the ordering can be driven by a
// scripted answer.
typedef bool (*FaceComparison)(int slot, int reference, int candidate, const FaceBox& referenceBox,
                               const FaceBox& candidateBox, FacePlane& referencePlane,
                               FacePlane& candidatePlane, ScreenRounding& rounding);

// Writes faceVisible of a drawn slot from the turn of its caps' first points.
void writeCapFlags(int slot);

// Lists the slot's facing faces in increasing index with their boxes; the
// hull faces are placed at once, in list order.
void findFacingFaces(int slot, SideFaceWork& work);

// Places the remaining faces one ordering pass each.
void orderFacingFaces(int slot, SideFaceWork& work, FaceComparison compare);

void paintSideFaces(HWND window, HDC windowDC, HDC memoryDC, HBITMAP frameBitmap);
