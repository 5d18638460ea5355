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
    // The occlusion test's answers already worked out, by list positions:
    // 0 not yet asked, 1 false, 2 true. The answer for a pair depends on the
    // two faces alone, and the passes ask many pairs again.
    int8_t knownAnswer[maxPoints + 1][maxPoints + 1];
    ScreenRounding rounding;
    int comparisons; // questions the passes asked of the occlusion test
    int evaluations; // of those, the ones it had to work out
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
