// One stored shape of the section "MOJI ZAHYO": a name, up to 45 outline
// points and up to 13 closed contours, as the record's text holds them.
#pragma once

#include <cstdint>

constexpr int shapeNameBytes = 9; // code page 932 bytes, without the zero
constexpr int shapeRecordMaxPoints = 45;
constexpr int shapeRecordMaxContours = 13;

struct ShapeRecord {
    char name[shapeNameBytes + 1];
    int32_t pointCount; // N
    int32_t header[6];  // h0..h5: [1..4] outer figures' first points, [5] contours
    int32_t contourFirst[shapeRecordMaxContours + 1]; // contours 1..13, index 0 unused
    int32_t contourLast[shapeRecordMaxContours + 1];
    int32_t x[shapeRecordMaxPoints + 1]; // points 1..N, index 0 unused
    int32_t y[shapeRecordMaxPoints + 1];
    int32_t fieldCount; // number of fields the text held, the name included
};

// Reads a record's value text (at most `length` bytes of it) into `record`.
// Fields beyond what the record can hold are counted but not stored. Returns
// false when the first field is the list's terminator text.
bool parseShapeRecord(const char* text, int length, ShapeRecord* record);

// Whether the record fits the viewer's shape model: 3 to 45 points, 1 to 13
// contours whose ranges cover the points 1 to N exactly once, coordinates
// from -9999 to 9999 and at least 34 + 2N fields.
bool shapeFitsModel(const ShapeRecord& record);
