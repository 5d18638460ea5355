/*
 * Checks the comma-separated text form of a shape in both directions, and the limits a parsed
 * record must meet. Texts go through parseShapeRecord into a ShapeRecord, which is then inspected
 * directly, judged by shapeFitsModel or turned back into text by formatShapeRecord. The square
 * with a hole is the common base: withField changes one field of its text, while the writer tests
 * change parsed copies. Each test builds its own records and shares only constant texts, so the
 * order of the tests does not matter.
 */
#include "tests/viewer/shapes/shape_test_records.h"
#include "viewer/shapes/builtin_shapes.h"
#include "viewer/shapes/shape_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A failed parse is reported together with the text but does not end the test, so the caller's own
// checks still run on whatever the record holds.
ShapeRecord parsed(const std::string& text) {
    ShapeRecord record;
    EXPECT_TRUE(parseShapeRecord(text.data(), static_cast<int>(text.size()), &record)) << text;
    return record;
}

struct NamedRecord {
    const char* what;
    std::string text;
};

// Compares whole records byte for byte, so fieldCount, unused array entries and the bytes behind
// the name's zero must agree too, not just the visible values.
void expectSameRecord(const ShapeRecord& a, const ShapeRecord& b) {
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

// Fields 1 and 2 are the name and the point count, 3 to 8 the header, 9 to 34 thirteen first/last
// pairs, and x and y alternate from 35 on. Eight points therefore give 34 + 2 * 8 = 50 fields.
TEST(ShapeRecordText, ExampleSquareWithHole) {
    ShapeRecord record = parsed(squareWithHole);
    EXPECT_STREQ(record.name, "\x81\xa0");
    EXPECT_EQ(record.pointCount, 8);
    const int32_t header[6] = {1, 1, 0, 0, 0, 2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(record.header[i], header[i]) << i;
    }
    EXPECT_EQ(record.contourFirst[1], 1);
    EXPECT_EQ(record.contourLast[1], 4);
    EXPECT_EQ(record.contourFirst[2], 5);
    EXPECT_EQ(record.contourLast[2], 8);
    // Points are numbered from 1, so entry 0 only fills the place and the loop starts at 1.
    const int32_t x[9] = {0, 40, 40, -40, -40, 20, 20, -20, -20};
    const int32_t y[9] = {0, 40, -40, -40, 40, 20, -20, -20, 20};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(record.x[k], x[k]) << k;
        EXPECT_EQ(record.y[k], y[k]) << k;
    }
    EXPECT_EQ(record.fieldCount, 50);
    EXPECT_TRUE(shapeFitsModel(record));
}

TEST(ShapeRecordText, EmptyFieldsDoNotShiftTheFields) {
    ShapeRecord example = parsed(squareWithHole);
    std::string withDoubleComma = squareWithHole;
    // The extra comma goes in at offset 4, right after the point count, giving ",8,,1,". If the
    // empty field counted, each later value would land one place too far on.
    withDoubleComma.insert(std::strlen("\x81\xa0,8"), ",");
    expectSameRecord(parsed(withDoubleComma), example);
    expectSameRecord(parsed("," + squareWithHole + ",,"), example);
}

TEST(ShapeRecordText, ExtraFieldsAreCountedNotStored) {
    ShapeRecord record = parsed(squareWithHole + ",77,88,99");
    EXPECT_EQ(record.fieldCount, 53);
    // The 77 is field 51, where x[9] would stand if there were nine points; with a count of 8 it
    // must not be stored.
    EXPECT_EQ(record.x[9], 0);
    EXPECT_TRUE(shapeFitsModel(record));
}

TEST(ShapeRecordText, TerminatorInAnyCaseIsNoRecord) {
    // In the third text more fields follow the terminator. The point count must still come out as
    // 0, not as the 3 that follows.
    for (const char* text : {"ZAHYO-END", "zahyo-end", "Zahyo-End,3,0,1"}) {
        ShapeRecord record;
        EXPECT_FALSE(parseShapeRecord(text, static_cast<int>(std::strlen(text)), &record)) << text;
        EXPECT_EQ(record.pointCount, 0);
    }
    ShapeRecord record;
    EXPECT_FALSE(parseShapeRecord("END", 3, "end", &record));
}

TEST(ShapeRecordText, ReadsNoMoreThanALongestRecord) {
    // The text goes on past 511 characters; what lies beyond is not seen.
    std::string text = squareWithHole;
    // The name, the count and their commas take 5 characters, so a cut at 511 leaves 506 of the
    // 600 zeros and never reaches the 1. That makes three fields: name, count and h0.
    text.replace(text.find(",8,1,"), 5, ",8," + std::string(600, '0') + "1,");
    ShapeRecord record = parsed(text);
    EXPECT_EQ(record.header[0], 0); // h0 is zeros up to the cut
    EXPECT_EQ(record.fieldCount, 3);
}

// A record (the example unless given) with field `field` (1-based) replaced
// by `value`.
std::string withField(int field, const std::string& value, std::string text = squareWithHole) {
    // Skips field - 1 commas, so field 2 of the example begins at offset 3. The field must exist:
    // with too few commas, npos + 1 wraps to 0 and the search starts again at the name. The last
    // field has no comma after it and is replaced up to the end of the text.
    size_t begin = 0;
    for (int f = 1; f < field; ++f) {
        begin = text.find(',', begin) + 1;
    }
    size_t end = text.find(',', begin);
    return text.replace(begin, end == std::string::npos ? std::string::npos : end - begin, value);
}

TEST(ShapeModel, RecordsOutsideTheModelAreRefused) {
    // In the example, field 8 is the contour count, 9 to 12 are the ranges 1-4 and 5-8, 35 and 36
    // are the first point and 50 is the last y. Setting field 12 to 7, for instance, leaves point
    // 8 in no contour.
    const NamedRecord cases[] = {
        {"no fields", ""},
        {"only a name", "\x81\xa0"},
        {"two points", withField(2, "2")},
        {"46 points", withField(2, "46")},
        {"negative point count", withField(2, "-8")},
        {"no contours", withField(8, "0")},
        {"14 contours", withField(8, "14")},
        {"contour starting at 0", withField(9, "0")},
        {"contour ending before its start", withField(10, "0")},
        {"contour past the last point", withField(12, "9")},
        {"contours overlapping", withField(11, "4")},
        {"a point in no contour", withField(12, "7")},
        {"one contour where two cover the points", withField(8, "1")},
        {"x below -9999", withField(35, "-10000")},
        {"y below -9999", withField(50, "-10000")},
        {"a coordinate saturated below", withField(36, "-1e20")},
        {"a missing coordinate", squareWithHole.substr(0, squareWithHole.rfind(','))},
    };
    for (const NamedRecord& c : cases) {
        ShapeRecord record;
        // The result is left unchecked on purpose of the case list: what counts here is that
        // shapeFitsModel refuses the record, whatever the parser returned.
        parseShapeRecord(c.text.data(), static_cast<int>(c.text.size()), &record);
        EXPECT_FALSE(shapeFitsModel(record)) << c.what;
    }
}

TEST(ShapeModel, LimitsOfTheModelAreAccepted) {
    // The triangle's y values are offset - 5 * k for k = 0 to 2, so an offset of -9989 puts the
    // lowest at exactly -9999.
    const NamedRecord cases[] = {
        {"the example", squareWithHole},
        {"a triangle", triangle("T")},
        {"y down to -9999", triangle("T", -9999 + 10)},
        {"x of -9999", withField(35, "-9999")},
        // Coordinates have no upper bound within the 32-bit range.
        {"x of 10000", withField(35, "10000")},
        {"x and y of 2147483647", withField(36, "2147483647", withField(35, "2147483647"))},
        {"a coordinate saturated at 2147483647", withField(36, "1e20")},
        {"contours in any order",
         [] {
             std::string text = squareWithHole;
             text.replace(text.find(",1,4,5,8,"), 9, ",5,8,1,4,");
             return text;
         }()},
    };
    for (const NamedRecord& c : cases) {
        EXPECT_TRUE(shapeFitsModel(parsed(c.text))) << c.what;
    }
}

std::string formatted(const ShapeRecord& record) {
    // One byte more than the longest value, for the closing zero.
    char text[shapeValueMaxLength + 1];
    int length = formatShapeRecord(record, text, sizeof text);
    EXPECT_EQ(length, static_cast<int>(std::strlen(text)));
    return text;
}

TEST(ShapeRecordWriter, WritesEveryBuiltinShapeAsItsOwnText) {
    for (int k = 0; k < builtinShapeCount; ++k) {
        EXPECT_EQ(formatted(parsed(builtinShapeRecords[k])), builtinShapeRecords[k]) << k + 1;
    }
}

TEST(ShapeRecordWriter, AWrittenRecordReadsBackWith34Plus2NFields) {
    // 45 points with three-character coordinates: the longest record that
    // coordinates of the editor's grid can make.
    ShapeRecord record = parsed(triangle("\x82\x60\x82\x61\x82\x62\x82\x63"));
    record.pointCount = 45;
    record.contourLast[1] = 45;
    for (int k = 1; k <= 45; ++k) {
        record.x[k] = -99 + k;
        record.y[k] = -99;
    }
    std::string text = formatted(record);
    ASSERT_FALSE(text.empty());
    ShapeRecord back = parsed(text);
    EXPECT_EQ(back.fieldCount, 34 + 2 * 45);
    // The record still carries the 40 fields of the triangle it was parsed from, while the text
    // read back has 124. The counts are aligned so that the comparison covers the rest.
    record.fieldCount = back.fieldCount;
    expectSameRecord(back, record);
}

TEST(ShapeRecordWriter, RecordsThatWouldNotReadBackAreNotWritten) {
    const ShapeRecord good = parsed(squareWithHole);
    auto named = [&](const char* name) {
        ShapeRecord record = good;
        // Clearing the whole name first removes the example's bytes and supplies the closing zero,
        // so the given name must be shorter than the array.
        std::memset(record.name, 0, sizeof record.name);
        std::memcpy(record.name, name, std::strlen(name));
        return record;
    };
    auto changed = [&](auto change) {
        ShapeRecord record = good;
        change(record);
        return record;
    };
    ShapeRecord tenBytes = good;
    std::memset(tenBytes.name, 'n', sizeof tenBytes.name);
    // Each case spoils one thing in a good record. In the last one the single contour covers the
    // 45 points, so only the length stands in the way: 90 coordinates of ",-9999" take 540
    // characters.
    const struct {
        const char* what;
        ShapeRecord record;
    } cases[] = {
        {"empty name", named("")},
        {"comma in the name", named("a,b")},
        {"line feed in the name", named("a\nb")},
        {"carriage return in the name", named("a\rb")},
        {"leading blank", named(" ab")},
        {"leading tab", named("\tab")},
        {"the terminator", named("ZAHYO-END")},
        {"the terminator in lower case", named("zahyo-End")},
        {"a name without its zero", tenBytes},
        {"two points", changed([](ShapeRecord& r) { r.pointCount = 2; })},
        {"46 points", changed([](ShapeRecord& r) { r.pointCount = 46; })},
        {"no contour", changed([](ShapeRecord& r) { r.header[5] = 0; })},
        {"14 contours", changed([](ShapeRecord& r) { r.header[5] = 14; })},
        {"a point in no contour", changed([](ShapeRecord& r) { r.contourLast[2] = 7; })},
        {"more than 511 characters", changed([](ShapeRecord& r) {
             r.pointCount = 45;
             r.header[5] = 1;
             r.contourLast[1] = 45;
             r.contourFirst[2] = r.contourLast[2] = 0;
             for (int k = 1; k <= 45; ++k) {
                 r.x[k] = r.y[k] = -9999;
             }
         })},
    };
    for (const auto& c : cases) {
        // The buffer starts out filled, so finding it empty afterwards proves that a refused
        // record clears it.
        char text[shapeValueMaxLength + 1] = "untouched";
        EXPECT_EQ(formatShapeRecord(c.record, text, sizeof text), 0) << c.what;
        EXPECT_STREQ(text, "") << c.what;
    }
    // A valid record must also be refused when the buffer cannot hold its text.
    char small[20];
    EXPECT_EQ(formatShapeRecord(good, small, sizeof small), 0);
}

} // namespace
