// The painter's ordering of one character's facing walls that are not hull
// walls. Each pass places one wall: the scan keeps a reference and switches
// to any candidate found to cover it, starting the scan again from the top;
// the reference left when the scan runs out is covered by no remaining wall
// and is placed. A pair that switched once is not compared again in the same
// pass, so two walls that each cover the other end the pass instead of
// alternating.

#include "viewer/render/sidefaces.h"

namespace {

void clearDecidedPairs(SideFaceWork& work) {
    for (int i = 1; i <= work.visibleCount; ++i) {
        for (int j = 1; j <= work.visibleCount; ++j) {
            work.decidedPair[i][j] = false;
        }
    }
}

void clearKnownAnswers(SideFaceWork& work) {
    for (int i = 1; i <= work.visibleCount; ++i) {
        for (int j = 1; j <= work.visibleCount; ++j) {
            work.knownAnswer[i][j] = 0;
        }
    }
}

// Whether the candidate at list position b covers the reference at position
// r, worked out once per pair. An answer taken from the table computes no
// plane, so a candidate that becomes the reference that way has its plane
// worked out when it is next needed.
bool covers(int slot, SideFaceWork& work, int r, int b, FacePlane& referencePlane,
            FacePlane& candidatePlane, FaceComparison compare) {
    ++work.comparisons;
    if (work.knownAnswer[r][b] == 0) {
        const int referenceFace = work.visible[r].face;
        const int candidateFace = work.visible[b].face;
        ++work.evaluations;
        const bool answer =
            compare(slot, referenceFace, candidateFace, work.faceBox[referenceFace],
                    work.faceBox[candidateFace], referencePlane, candidatePlane, work.rounding);
        work.knownAnswer[r][b] = answer ? 2 : 1;
    }
    return work.knownAnswer[r][b] == 2;
}

// One pass; returns the list position of the reference it ends with.
int placeOneFace(int slot, SideFaceWork& work, FaceComparison compare) {
    clearDecidedPairs(work);
    int reference = 0;
    // The reference's plane is kept while it stays the reference and taken
    // over from the candidate that replaces it.
    FacePlane referencePlane = {};
    int b = 1;
    while (b <= work.visibleCount) {
        if (work.visible[b].placed || b == reference) {
            ++b;
            continue;
        }
        if (reference == 0) {
            reference = b;
            referencePlane.known = false;
            ++b;
            continue;
        }
        if (work.decidedPair[reference][b]) {
            ++b;
            continue;
        }
        FacePlane candidatePlane = {};
        if (covers(slot, work, reference, b, referencePlane, candidatePlane, compare)) {
            work.decidedPair[reference][b] = true;
            work.decidedPair[b][reference] = true;
            reference = b;
            referencePlane = candidatePlane;
            b = 1;
            continue;
        }
        ++b;
    }
    return reference;
}

} // namespace

void orderFacingFaces(int slot, SideFaceWork& work, FaceComparison compare) {
    clearScreenRounding(work.rounding);
    clearKnownAnswers(work);
    int unplaced = work.visibleCount - work.paintOrderCount;
    for (; unplaced > 0; --unplaced) {
        const int reference = placeOneFace(slot, work, compare);
        work.visible[reference].placed = 1;
        work.paintOrder[++work.paintOrderCount] = work.visible[reference].face;
    }
}
