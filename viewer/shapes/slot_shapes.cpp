// loadSlotShapes: the record of each active slot into the scene's per-slot
// arrays, the values as the record holds them.
//
// A slot whose record is missing, is the terminator or does not fit the shape
// model (3 to 45 points, 1 to 13 contours covering the points exactly once,
// coordinates of -9999 and above, all 34 + 2N fields present) is loaded as an
// empty slot: every array of the slot zero, so point count 0 and contour
// count 0, which the renderer draws as nothing while the slot keeps its place
// in the row. The slots after it are loaded all the same. Fields after the
// record's points are ignored.
//
// slotCount comes from the file unchecked: a count above nine loads the nine
// slots that exist, a count below one loads none.
#include "viewer/render/scene.h"
#include "viewer/settings/settings.h"
#include "viewer/shapes/shape_source.h"
#include "viewer/shapes/shapes.h"

#include <cstring>

namespace {

void clearSlot(int s) {
    scene.pointCount[s] = 0;
    std::memset(scene.shapeHeader[s], 0, sizeof scene.shapeHeader[s]);
    std::memset(scene.contourFirst[s], 0, sizeof scene.contourFirst[s]);
    std::memset(scene.contourLast[s], 0, sizeof scene.contourLast[s]);
    std::memset(scene.outlineX[s], 0, sizeof scene.outlineX[s]);
    std::memset(scene.outlineY[s], 0, sizeof scene.outlineY[s]);
}

void storeSlot(int s, const ShapeRecord& record) {
    scene.pointCount[s] = record.pointCount;
    for (int i = 0; i < 6; ++i) {
        scene.shapeHeader[s][i] = record.header[i];
    }
    for (int c = 1; c <= maxContours; ++c) {
        scene.contourFirst[s][c] = record.contourFirst[c];
        scene.contourLast[s][c] = record.contourLast[c];
    }
    for (int k = 1; k <= record.pointCount; ++k) {
        scene.outlineX[s][k] = record.x[k];
        scene.outlineY[s][k] = record.y[k];
    }
}

void loadSlot(ShapeSource source, int s) {
    char value[shapeValueMaxLength + 1];
    readShapeValue(source, static_cast<UINT>(settings.slotShape[s]), value, sizeof value);
    ShapeRecord record;
    bool isRecord =
        parseShapeRecord(value, static_cast<int>(std::strlen(value)), shapeListEnd, &record);
    clearSlot(s);
    if (isRecord && shapeFitsModel(record)) {
        storeSlot(s, record);
    }
}

} // namespace

void loadSlotShapes() {
    int activeSlots = settings.slotCount < maxSlots ? settings.slotCount : maxSlots;
    if (activeSlots < 1) {
        return;
    }
    ShapeSource source = currentShapeSource();
    for (int s = 1; s <= activeSlots; ++s) {
        loadSlot(source, s);
    }
}
