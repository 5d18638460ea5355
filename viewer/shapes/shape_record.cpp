/*
 * Turns the value text of a record into a ShapeRecord and back, and judges whether a record fits
 * the shape model. Parsing is lenient: it stores what the text holds and leaves the rest zero, so
 * a successful parse says nothing about fit, and shapeFitsModel has to be asked separately.
 * Writing is strict and refuses a record whose name or content fails the checks here. The
 * functions keep no state between calls.
 */
#include "viewer/shapes/shape_record.h"

#include "viewer/shapes/shape_text.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int nameField = 1;
constexpr int pointCountField = 2;
constexpr int firstHeaderField = 3;      // h0 to h5: fields 3 to 8
constexpr int firstContourField = 9;     // 13 pairs (first, last): fields 9 to 34
constexpr int firstCoordinateField = 35; // pairs (x, y) of points 1 to N

// Stores number field `field` (2 and up) where the record format puts it.
void storeNumberField(ShapeRecord* record, int field, int32_t value) {
    if (field == pointCountField) {
        record->pointCount = value;
    } else if (field < firstContourField) {
        record->header[field - firstHeaderField] = value;
    } else if (field < firstCoordinateField) {
        // Field 9 gives pair index 0, the first point of contour 1; field 34 gives 25, the last
        // point of contour 13.
        int pairIndex = field - firstContourField;
        int contour = pairIndex / 2 + 1;
        (pairIndex % 2 == 0 ? record->contourFirst : record->contourLast)[contour] = value;
    } else {
        // The point count is field 2, so it is already stored when coordinates arrive. Field 38
        // gives pair index 3: the y of point 2.
        int pairIndex = field - firstCoordinateField;
        int point = pairIndex / 2 + 1;
        // Points beyond the record's own count, or beyond 45, are extra fields.
        if (point <= record->pointCount && point <= shapeRecordMaxPoints) {
            (pairIndex % 2 == 0 ? record->x : record->y)[point] = value;
        }
    }
}

bool coordinateInRange(int32_t value) {
    return value >= shapeCoordinateMinimum;
}

} // namespace

bool parseShapeRecord(const char* text, int length, const char* terminator, ShapeRecord* record) {
    std::memset(record, 0, sizeof *record);
    // A null text yields an empty record and still returns true; its point count of 0 then fails
    // the model checks.
    if (text == nullptr) {
        return true;
    }
    if (length > shapeValueMaxLength) {
        length = shapeValueMaxLength;
    }
    FieldCursor fields{text, text + (length > 0 ? length : 0)};
    const char* begin;
    int fieldLength;
    while (fields.nextField(begin, fieldLength)) {
        int field = ++record->fieldCount;
        if (field == nameField) {
            if (terminator != nullptr && fieldIsTerminator(begin, fieldLength, terminator)) {
                // Clears again because the field count already stands at 1.
                std::memset(record, 0, sizeof *record);
                return false;
            }
            copyShapeName(begin, fieldLength, record->name);
        } else {
            storeNumberField(record, field, readNumberField(begin, fieldLength));
        }
    }
    return true;
}

bool shapeFitsModel(const ShapeRecord& record) {
    // The content check goes first: it bounds the point count before that is doubled. Missing
    // coordinates were parsed as 0, which is in range, so only the field count reveals a text that
    // is too short; 3 points need 40 fields.
    return shapeContentFitsModel(record) &&
           record.fieldCount >= firstCoordinateField - 1 + 2 * record.pointCount;
}

bool shapeContentFitsModel(const ShapeRecord& record) {
    int count = record.pointCount;
    if (count < 3 || count > shapeRecordMaxPoints) {
        return false;
    }
    if (record.header[5] < 1 || record.header[5] > shapeRecordMaxContours) {
        return false;
    }
    return coordinatesInRange(record) && contoursCoverPoints(record);
}

bool shapeNameWritable(const char* name) {
    // Looks at no more than 10 bytes, the size of the record's name array, so a name without its
    // closing zero counts as too long.
    size_t length = strnlen(name, shapeNameBytes + 1);
    if (length == 0 || length > shapeNameBytes) {
        return false;
    }
    if (std::strpbrk(name, ",\r\n") != nullptr || std::strchr(" \t\v\f", name[0]) != nullptr) {
        return false;
    }
    return !fieldIsTerminator(name, static_cast<int>(length), shapeListEndText);
}

int formatShapeRecord(const ShapeRecord& record, char* text, int capacity) {
    if (capacity < 1) {
        return 0;
    }
    // Set before any check, so each later refusal leaves the empty text.
    text[0] = '\0';
    if (!shapeNameWritable(record.name) || !shapeContentFitsModel(record)) {
        return 0;
    }
    // The longest record text (45 points of 11-character numbers) and more.
    char line[1536];
    int length = std::snprintf(line, sizeof line, "%s,%d", record.name, record.pointCount);
    for (int i = 0; i < 6; ++i) {
        length += std::snprintf(line + length, sizeof line - length, ",%d", record.header[i]);
    }
    // All 13 pairs are written even when fewer contours are used, because the coordinates must
    // begin at field 35.
    for (int c = 1; c <= shapeRecordMaxContours; ++c) {
        length += std::snprintf(line + length, sizeof line - length, ",%d,%d",
                                record.contourFirst[c], record.contourLast[c]);
    }
    for (int k = 1; k <= record.pointCount; ++k) {
        length +=
            std::snprintf(line + length, sizeof line - length, ",%d,%d", record.x[k], record.y[k]);
    }
    // The closing zero needs a byte too: 511 characters require a capacity of 512.
    if (length > shapeValueMaxLength || length >= capacity) {
        return 0;
    }
    std::memcpy(text, line, static_cast<size_t>(length) + 1);
    return length;
}

bool contoursCoverPoints(const ShapeRecord& record) {
    int count = record.pointCount;
    int contours = record.header[5];
    // These limits keep the indexes below within their arrays, since callers may come here without
    // having checked the counts.
    if (count < 0 || count > shapeRecordMaxPoints || contours > shapeRecordMaxContours) {
        return false;
    }
    bool covered[shapeRecordMaxPoints + 1] = {};
    int coveredCount = 0;
    for (int c = 1; c <= contours; ++c) {
        int first = record.contourFirst[c];
        int last = record.contourLast[c];
        if (first < 1 || first > last || last > count) {
            return false;
        }
        for (int k = first; k <= last; ++k) {
            // Ranges may come in any order but not overlap: 1 to 4 and 4 to 7 fail at point 4.
            if (covered[k]) {
                return false;
            }
            covered[k] = true;
            ++coveredCount;
        }
    }
    // Finds gaps: 1 to 3 and 5 to 7 cover only 6 of 7 points.
    return coveredCount == count;
}

bool coordinatesInRange(const ShapeRecord& record) {
    // Capped so that a larger count cannot read past the arrays; a count of 0 or less passes with
    // nothing to test.
    int count = record.pointCount < shapeRecordMaxPoints ? record.pointCount : shapeRecordMaxPoints;
    for (int k = 1; k <= count; ++k) {
        if (!coordinateInRange(record.x[k]) || !coordinateInRange(record.y[k])) {
            return false;
        }
    }
    return true;
}
