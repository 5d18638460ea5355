// The occlusion test runs from the cheapest rejections to the most expensive
// comparison: neighbouring faces, screen rectangles, each face against the
// other's plane, the depths where edges cross, and finally a face lying
// wholly inside and behind the other.

#include "viewer/render/occlusion.h"

#include "viewer/render/layout_slots.h"
#include "viewer/render/occlusion_geometry.h"
#include "viewer/render/scene.h"

namespace {

// Faces that follow each other in a contour share an edge and are never
// ordered against each other; the contour's last and first face are
// neighbours too. Only the first contour whose range holds the reference
// counts.
bool neighbours(int slot, int reference, int candidate) {
    const int contours = usableContourCount(slot);
    for (int c = 1; c <= contours; ++c) {
        const int first = scene.contourFirst[slot][c];
        const int last = scene.contourLast[slot][c];
        if (reference < first || reference > last) {
            continue;
        }
        if (reference == first) {
            return candidate == last || candidate == reference + 1;
        }
        if (reference == last) {
            return candidate == first || candidate == reference - 1;
        }
        return candidate == reference + 1 || candidate == reference - 1;
    }
    return false;
}

// Rectangles that only touch do not overlap.
bool boxesOverlap(const FaceBox& r, const FaceBox& k) {
    return r.maxX > k.minX && r.minX < k.maxX && r.maxY > k.minY && k.maxY > r.minY;
}

bool boxWithin(const FaceBox& inner, const FaceBox& outer) {
    return inner.minX >= outer.minX && inner.maxX <= outer.maxX && inner.minY >= outer.minY &&
           inner.maxY <= outer.maxY;
}

bool allBehind(const FacePlane& plane, const FaceCorners& face) {
    for (const FaceCorner& corner : face.corner) {
        if (!(planeValue(plane, corner) > 0.0)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool facesInFront(int slot, int reference, int candidate, const FaceBox& referenceBox,
                  const FaceBox& candidateBox, FacePlane& referencePlane, FacePlane& candidatePlane,
                  ScreenRounding& rounding) {
    if (neighbours(slot, reference, candidate) || !boxesOverlap(referenceBox, candidateBox)) {
        return false;
    }
    FaceCorners referenceCorners = faceCorners(slot, reference);
    FaceCorners candidateCorners = faceCorners(slot, candidate);
    if (!referencePlane.known) {
        referencePlane = facePlane(referenceCorners);
    }
    if (allBehind(referencePlane, candidateCorners)) {
        return false;
    }
    if (!candidatePlane.known) {
        candidatePlane = facePlane(candidateCorners);
    }
    int nearCount = 0;
    int farCount = 0;
    for (const FaceCorner& corner : referenceCorners.corner) {
        const double value = planeValue(candidatePlane, corner);
        nearCount += value < 0.0 ? 1 : 0;
        farCount += value > 0.0 ? 1 : 0;
    }
    if (nearCount == 4) {
        return false;
    }
    roundCorners(slot, referenceCorners, rounding);
    roundCorners(slot, candidateCorners, rounding);
    if (candidateNearerAtCrossing(referenceCorners, candidateCorners)) {
        return true;
    }
    return farCount == 4 && boxWithin(referenceBox, candidateBox);
}
