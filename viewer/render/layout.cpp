/*
 * Runs the layout steps in a fixed order: contours first, then perspective, animation state and
 * group position, then scaling, and last each slot's winding, walls and colours.
 */
#include "viewer/render/layout.h"

#include "viewer/render/layout_slots.h"
#include "viewer/render/layout_steps.h"

void layoutScene() {
    const int slots = activeSlotCount();
    // Contours are normalised in record units, before the scaling.
    for (int s = 1; s <= slots; ++s) {
        normaliseContours(s);
    }
    choosePerspectiveFactor();
    resetAnimation();
    placeGroup();
    scaleAndPlaceSlots();
    for (int s = 1; s <= slots; ++s) {
        setWindingFlag(s);
        setWallTables(s);
        setSlotColours(s);
    }
}
