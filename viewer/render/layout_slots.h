// Which slots, points and contours of the Scene the layout and the projection
// work on. The tables hold 9 slots of 45 points and 13 contours; whatever the
// INI file says, nothing outside them is read or written.
#pragma once

#include "viewer/render/scene.h"
#include "viewer/settings/settings.h"

// Slots 1 to slotCount are active, but only slots 1 to 9 exist: a larger
// slotCount works on the nine slots, and a slotCount of 0 or below on none.
inline int activeSlotCount() {
    const int32_t count = settings.slotCount;
    if (count < 0) {
        return 0;
    }
    return count > maxSlots ? maxSlots : count;
}

// The number of outline points of a slot that take part in the layout and the
// projection. The shape loader's empty slots have 0 points. A count beyond the
// 45 points of the tables cannot describe a shape: such a slot takes part
// with no points at all (the painters do not draw it either), and so does a
// negative count.
inline int usablePointCount(int slot) {
    const int32_t n = scene.pointCount[slot];
    return n < 0 || n > maxPoints ? 0 : n;
}

// The contours 1 to C that exist in the tables: C above 13 counts as 13, and
// C of 0 or below means the slot has no contours.
inline int usableContourCount(int slot) {
    const int32_t count = contourCount(slot);
    if (count < 0) {
        return 0;
    }
    return count > maxContours ? maxContours : count;
}

// Whether both ends of contour c are points 1 to n of the slot. A contour
// that reaches outside the slot's points describes nothing that can be drawn:
// it is not normalised, gives no hole flag and ends no point's edge.
inline bool contourWithinSlot(int slot, int contour, int n) {
    const int32_t first = scene.contourFirst[slot][contour];
    const int32_t last = scene.contourLast[slot][contour];
    return first >= 1 && first <= n && last >= 1 && last <= n;
}
