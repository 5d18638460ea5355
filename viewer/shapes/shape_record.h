// One stored shape of the section "MOJI ZAHYO": a name, up to 45 outline
// points and up to 13 closed contours, as the record's text holds them.
#pragma once

#include <cstdint>

constexpr int shapeNameBytes = 9; // code page 932 bytes, without the zero
constexpr int shapeRecordMaxPoints = 45;
constexpr int shapeRecordMaxContours = 13;
// The least coordinate a record can hold: the viewer's contour normalisation
// searches for the rightmost point from -9999, so lower values are outside
// the format. There is no upper bound beyond the 32-bit range.
constexpr int shapeCoordinateMinimum = -9999;
// A record's value text, with its commas, fits in 511 characters: the slot
// loader reads it into 512 bytes, the catalogue reader into 255.
constexpr int shapeValueMaxLength = 511;
constexpr int catalogValueMaxLength = 254;
// The terminator text of the shape list, as the string table holds it.
inline constexpr char shapeListEndText[] = "ZAHYO-END";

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

// Reads a record's value text (at most `length` bytes of it, and never more
// than the 511 characters a record can have) into `record`. Fields beyond
// what the record can hold are counted but not stored: points after the
// record's own point count N and after point 45. Returns false when the first
// field is `terminator` without regard to case (the record is then left
// empty).
bool parseShapeRecord(const char* text, int length, const char* terminator, ShapeRecord* record);
// The same with the list's terminator text "ZAHYO-END".
inline bool parseShapeRecord(const char* text, int length, ShapeRecord* record) {
    return parseShapeRecord(text, length, shapeListEndText, record);
}

// Whether the record fits the viewer's shape model: 3 to 45 points, 1 to 13
// contours whose ranges cover the points 1 to N exactly once, coordinates
// of -9999 and above and at least 34 + 2N fields.
bool shapeFitsModel(const ShapeRecord& record);
// The same without the field count: whether a record made in memory has the
// model's points, contours and coordinates.
bool shapeContentFitsModel(const ShapeRecord& record);

// Writes the record's value text into `text` (of `capacity` bytes): the name,
// N, h0 to h5, the 13 pairs (first, last) and the N points, all numbers in
// decimal, separated by commas; 34 + 2N fields that parseShapeRecord reads
// back as the same record. Returns the text's length, or 0 (and the empty
// text) when the record cannot be written: its content does not fit the
// model, its name would not read back as written (see shapeNameWritable),
// or the text would not fit 511 characters or the buffer.
int formatShapeRecord(const ShapeRecord& record, char* text, int capacity);

// Whether a name reads back as the same first field of a record: 1 to 9
// bytes, no comma, no line break, not beginning with a blank (the profile
// read trims the value), and not the list's terminator text in any case
// (the readers would end the list there).
bool shapeNameWritable(const char* name);

// Whether the ranges of contours 1 to C (h5, at most 13) lie within 1 to N
// (at most 45) and cover every point exactly once.
bool contoursCoverPoints(const ShapeRecord& record);
// Whether both coordinates of every point 1 to N are -9999 or above.
bool coordinatesInRange(const ShapeRecord& record);
