#include "viewer/render/frame_tick_box.h"

#include "viewer/render/frame_tick_int.h"
#include "viewer/render/layout_slots.h"
#include "viewer/render/paint_support.h"

namespace {

void widen(FrameExtent& extent, int32_t x, int32_t y) {
    extent.minX = x < extent.minX ? x : extent.minX;
    extent.maxX = x > extent.maxX ? x : extent.maxX;
    extent.minY = y < extent.minY ? y : extent.minY;
    extent.maxY = y > extent.maxY ? y : extent.maxY;
}

int64_t magnitude(int32_t value) {
    return value < 0 ? -static_cast<int64_t>(value) : value;
}

} // namespace

// The extent covers the drawn slots only, so an empty slot's stale points
// cannot stretch the frame: it starts from the first point of the first drawn
// slot. With no drawn slot at all (slotCount 0, or only empty slots) it is
// point 1 of slot 1, whatever that holds, and a frame that size is still made.
FrameExtent currentExtent() {
    const int slots = activeSlotCount();
    int first = 1;
    while (first <= slots && !slotIsDrawn(first)) {
        ++first;
    }
    const int start = first <= slots ? first : 1;
    FrameExtent extent = {scene.screenX[start][1], scene.screenY[start][1], scene.screenX[start][1],
                          scene.screenY[start][1]};
    for (int s = first; s <= slots; ++s) {
        if (!slotIsDrawn(s)) {
            continue;
        }
        for (int j = 1; j <= 2 * scene.pointCount[s]; ++j) {
            widen(extent, scene.screenX[s][j], scene.screenY[s][j]);
        }
    }
    return extent;
}

void settleBox(const FrameExtent& extent) {
    // Relative y points the other way from client y: x is carried back, y on.
    scene.boxLeft = wrappingSubtract(scene.boxLeft, scene.lastMoveX);
    scene.boxRight = wrappingSubtract(scene.boxRight, scene.lastMoveX);
    scene.boxTop = wrappingAdd(scene.boxTop, scene.lastMoveY);
    scene.boxBottom = wrappingAdd(scene.boxBottom, scene.lastMoveY);

    scene.boxLeft = extent.minX < scene.boxLeft ? extent.minX : scene.boxLeft;
    scene.boxTop = extent.minY < scene.boxTop ? extent.minY : scene.boxTop;
    scene.boxRight = extent.maxX > scene.boxRight ? extent.maxX : scene.boxRight;
    scene.boxBottom = extent.maxY > scene.boxBottom ? extent.maxY : scene.boxBottom;

    // Each axis is clamped when its greater edge passes half the client size;
    // the lesser edge is not tested on its own.
    const int32_t halfW = scene.clientWidth / 2;
    const int32_t halfH = scene.clientHeight / 2;
    if (scene.boxRight > halfW) {
        scene.boxRight = halfW;
        scene.boxLeft = wrappingNegate(halfW);
    }
    if (scene.boxBottom > halfH) {
        scene.boxBottom = halfH;
        scene.boxTop = wrappingNegate(halfH);
    }
}

FrameGeometry frameGeometry() {
    FrameGeometry frame;
    frame.offX = magnitude(scene.boxLeft);
    frame.offY = magnitude(scene.boxBottom);
    frame.width = static_cast<int64_t>(scene.boxRight) - scene.boxLeft + 1;
    frame.height = static_cast<int64_t>(scene.boxBottom) - scene.boxTop + 1;
    return frame;
}

void shiftIntoFrame(const FrameGeometry& frame) {
    const int slots = activeSlotCount();
    for (int s = 1; s <= slots; ++s) {
        if (!slotIsDrawn(s)) {
            continue;
        }
        for (int j = 1; j <= 2 * scene.pointCount[s]; ++j) {
            const int64_t x = scene.screenX[s][j] + frame.offX;
            const int64_t y = frame.offY - scene.screenY[s][j];
            scene.screenX[s][j] = saturate32(limitTo(x, 0, frame.width));
            scene.screenY[s][j] = saturate32(limitTo(y, 0, frame.height));
        }
    }
}
