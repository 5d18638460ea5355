#include "viewer/render/sidefaces.h"

#include "viewer/render/paint_support.h"

namespace {

// Fills one wall with the wall colour, bordered by the memory surface's own
// pen (solid black, 1 pixel), which the painter leaves in place.
void paintWall(HDC memoryDC, int slot, int face, COLORREF colour) {
    const WallQuad& wall = scene.wallQuads[slot][face];
    POINT corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = {scene.screenX[slot][wall.quad[i]], scene.screenY[slot][wall.quad[i]]};
    }
    fillQuad(memoryDC, corners, colour);
}

} // namespace

void paintSideFaces(HWND, HDC, HDC memoryDC, HBITMAP) {
    const int slot = scene.currentSlot;
    if (slot < 1 || slot > maxSlots) {
        return;
    }
    if (!slotIsDrawn(slot)) {
        scene.faceVisible[slot][0] = 0;
        scene.faceVisible[slot][1] = 0;
        return;
    }
    writeCapFlags(slot);
    SideFaceWork work;
    findFacingFaces(slot, work);
    orderFacingFaces(slot, work, facesInFront);
    // The first placed wall, covered by none of the others, is painted last
    // of its group; the hull walls, placed first, are painted last of all.
    const COLORREF colour = colourValue(scene.wallColour[slot]);
    for (int i = work.paintOrderCount; i >= 1; --i) {
        paintWall(memoryDC, slot, work.paintOrder[i], colour);
    }
}
