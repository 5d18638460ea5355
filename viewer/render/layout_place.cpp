#include "viewer/render/layout_arithmetic.h"
#include "viewer/render/layout_slots.h"
#include "viewer/render/layout_steps.h"

namespace {

// Record units to pixels: the product is divided, truncating toward zero,
// before the slot's offset is added.
void scaleSlot(int slot, int32_t offset) {
    const int n = usablePointCount(slot);
    for (int k = 1; k <= n; ++k) {
        const int32_t x = wrappingMultiply(scene.outlineX[slot][k], settings.horizontalSize) / 10;
        scene.outlineX[slot][k] = wrappingAdd(x, offset);
        scene.outlineY[slot][k] =
            wrappingMultiply(scene.outlineY[slot][k], settings.verticalSize) / 10;
    }
    scene.slotOffsetX[slot] = offset;
}

} // namespace

void scaleAndPlaceSlots() {
    // The row is centred on the group centre: slot 1's origin lies half the
    // row's width minus half a cell to the left.
    int32_t offset = wrappingMultiply(wrappingMultiply(5, settings.horizontalSize),
                                      wrappingSubtract(1, settings.slotCount));
    const int32_t cellWidth = wrappingMultiply(10, settings.horizontalSize);
    const int slots = activeSlotCount();
    for (int s = 1; s <= slots; ++s) {
        scaleSlot(s, offset);
        offset = wrappingAdd(offset, cellWidth);
    }
}

void setWindingFlag(int slot) {
    // The turn at point 2 needs three points; a slot with fewer (the loader's
    // empty slots among them) gets 0, the flag of a clockwise turn.
    if (usablePointCount(slot) < 3) {
        scene.windingFlag[slot] = 0;
        return;
    }
    const int32_t* x = scene.outlineX[slot];
    const int32_t* y = scene.outlineY[slot];
    const int32_t turnAhead =
        wrappingMultiply(wrappingSubtract(x[2], x[1]), wrappingSubtract(y[3], y[2]));
    const int32_t turnBack =
        wrappingMultiply(wrappingSubtract(y[2], y[1]), wrappingSubtract(x[3], x[2]));
    scene.windingFlag[slot] = wrappingSubtract(turnAhead, turnBack) >= 0 ? 1 : 0;
}
