// Which caps and which side walls of a slot face the viewer, from the turn
// of their projected corners on the screen (y upwards: positive turns are
// counter-clockwise).

#include "viewer/render/sidefaces.h"

namespace {

// T(a, b, c) of three projected points of the slot.
double turnValue(int slot, int a, int b, int c) {
    const double* x = scene.projX[slot];
    const double* y = scene.projY[slot];
    return (x[b] - x[a]) * (y[c] - y[b]) - (x[c] - x[b]) * (y[b] - y[a]);
}

// Wall corners are projected point numbers 1 to 2n; the layout gives no
// others, and a wall naming any other is treated as not facing rather than
// read from outside the slot's points.
bool cornersWithinSlot(const WallQuad& wall, int n) {
    for (int32_t point : wall.quad) {
        if (point < 1 || point > 2 * n) {
            return false;
        }
    }
    return true;
}

FaceBox boxOfCorners(int slot, const WallQuad& wall) {
    const double* x = scene.projX[slot];
    const double* y = scene.projY[slot];
    FaceBox box = {x[wall.quad[0]], x[wall.quad[0]], y[wall.quad[0]], y[wall.quad[0]]};
    for (int i = 1; i < 4; ++i) {
        const int point = wall.quad[i];
        box.minX = x[point] < box.minX ? x[point] : box.minX;
        box.maxX = x[point] > box.maxX ? x[point] : box.maxX;
        box.minY = y[point] < box.minY ? y[point] : box.minY;
        box.maxY = y[point] > box.maxY ? y[point] : box.maxY;
    }
    return box;
}

} // namespace

void writeCapFlags(int slot) {
    const int n = scene.pointCount[slot];
    double front = turnValue(slot, 3, 2, 1);
    double back = turnValue(slot, n + 1, n + 2, n + 3);
    if (scene.windingFlag[slot] != 0) {
        front = -front;
        back = -back;
    }
    scene.faceVisible[slot][0] = front > 0.0 ? 1 : 0;
    scene.faceVisible[slot][1] = back > 0.0 ? 1 : 0;
}

void findFacingFaces(int slot, SideFaceWork& work) {
    const int n = scene.pointCount[slot];
    work.visibleCount = 0;
    work.paintOrderCount = 0;
    work.comparisons = 0;
    work.evaluations = 0;
    for (int k = 1; k <= n; ++k) {
        const WallQuad& wall = scene.wallQuads[slot][k];
        if (!cornersWithinSlot(wall, n) ||
            !(turnValue(slot, wall.quad[0], wall.quad[1], wall.quad[2]) > 0.0)) {
            continue;
        }
        const int32_t hull = scene.hullEdge[slot][k] == 1 ? 1 : 0;
        work.visible[++work.visibleCount] = {k, hull};
        work.faceBox[k] = boxOfCorners(slot, wall);
    }
    for (int i = 1; i <= work.visibleCount; ++i) {
        if (work.visible[i].placed) {
            work.paintOrder[++work.paintOrderCount] = work.visible[i].face;
        }
    }
}
