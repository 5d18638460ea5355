// The viewer's two readers of the shape records in the section "MOJI ZAHYO":
// the catalogue of names for the settings dialog and the shapes of the active
// slots for the renderer.
#pragma once

#include "viewer/shapes/shape_record.h"

#include <cstdint>

constexpr int catalogCapacity = 99;

// catalogNames[n] is the name of record n, 1 to catalogCount; entry 0 stays
// the empty text, like the dialog's blank entry before the names.
struct ShapeCatalog {
    char catalogNames[catalogCapacity + 1][shapeNameBytes + 1];
    int32_t catalogCount;
};

extern ShapeCatalog shapeCatalog;

// Reads the names of records 1 upward until a record is missing or its name
// is the terminator text, keeping at most 99.
void readShapeCatalog();

// Loads the record of slotShape[s] into the scene's per-slot arrays for every
// active slot s from 1 to slotCount (at most nine).
void loadSlotShapes();
