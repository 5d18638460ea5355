#include "accordion_slot.h"

#include "viewer/render/scene.h"
#include "viewer/render/sidefaces.h"

namespace {

// Rung k (1 to 45) is the pair of points 2k - 1 (left) and 2k (right); card k
// joins rung k to rung k + 1, the last card rung 45 to rung 1. The rungs fold
// up and down, drift to the right and alternate in depth.
void placeRung(int k) {
    const double x = 7.0 * k;
    const double y = (k % 2) * 100.0 + (k == maxPoints ? 37.0 : 0.0);
    const double z = (k % 2) * 15.0 + 0.25 * k;
    const int left = 2 * k - 1;
    const int right = 2 * k;
    scene.projX[1][left] = x;
    scene.projX[1][right] = x + 60.0 + (k % 3) * 9.0;
    scene.projY[1][left] = y;
    scene.projY[1][right] = y + (k % 4) * 3.0;
    scene.projZ[1][left] = z;
    scene.projZ[1][right] = z + 4.0;
}

double turn(int a, int b, int c) {
    const double* x = scene.projX[1];
    const double* y = scene.projY[1];
    return (x[b] - x[a]) * (y[c] - y[b]) - (x[c] - x[b]) * (y[b] - y[a]);
}

// Corners in the order that turns counter-clockwise on the screen.
void placeCard(int k) {
    const int next = k == maxPoints ? 1 : k + 1;
    WallQuad& wall = scene.wallQuads[1][k];
    wall = {0, {2 * k - 1, 2 * k, 2 * next, 2 * next - 1}};
    if (!(turn(wall.quad[0], wall.quad[1], wall.quad[2]) > 0.0)) {
        wall.quad[0] = 2 * k;
        wall.quad[1] = 2 * k - 1;
        wall.quad[2] = 2 * next - 1;
        wall.quad[3] = 2 * next;
    }
    scene.hullEdge[1][k] = 0;
}

} // namespace

int buildAccordionSlot() {
    scene.pointCount[1] = maxPoints;
    contourCount(1) = 1;
    scene.contourFirst[1][1] = 1;
    scene.contourLast[1][1] = maxPoints;
    for (int k = 1; k <= maxPoints; ++k) {
        placeRung(k);
    }
    for (int k = 1; k <= maxPoints; ++k) {
        placeCard(k);
    }
    SideFaceWork work;
    findFacingFaces(1, work);
    return work.visibleCount;
}
