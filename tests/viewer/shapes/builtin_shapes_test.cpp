/*
 * Checks the built-in shape records both as comma-separated text and as parsed records.
 * builtinRecord turns a record number into a ShapeRecord, and the tests judge its limits, name,
 * heights, contours and turns, partly through the helpers. Record numbers start at 1 while
 * builtinShapeRecords starts at 0; points and contours inside a record also count from 1. The
 * split into outer figures and holes is not stored per contour but derived from the header, and
 * several tests rest on it.
 */
#include "platform/text/cp932.h"
#include "viewer/shapes/builtin_shapes.h"
#include "viewer/shapes/shape_record.h"
#include "viewer/shapes/shape_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The editor's built-in name list, in record order.
const char* const expectedNames[builtinShapeCount] = {
    "Ａ",   "Ｂ",   "Ｃ",   "Ｄ",   "Ｅ",   "Ｆ",   "Ｇ",   "Ｈ",   "Ｉ",   "Ｊ",   "Ｋ",
    "Ｌ",   "Ｍ",   "Ｎ",   "Ｏ",   "Ｐ",   "Ｑ",   "Ｒ",   "Ｓ",   "Ｔ",   "Ｕ",   "Ｖ",
    "Ｗ",   "Ｘ",   "Ｙ",   "Ｚ",   "－",   "△",    "WIN",  "←",    "→",    "＝",   "□",
    "☆44",  "☆24",  "☆16",  "Ｖ+",  "Ｅ+",  "Smp1", "Smp2", "Smp3", "Smp4", "Smp5", "Smp6",
    "Smp7", "Smp8", "Smp9", "SmpA", "SmpB", "SmpC", "SmpD", "SmpE"};

constexpr int firstSample = 39;

// A failed parse is reported with its number but does not stop the test: gtest's ASSERT macros
// cannot be used in a function that returns a value.
ShapeRecord builtinRecord(int number) {
    const char* text = builtinShapeRecords[number - 1];
    ShapeRecord record;
    EXPECT_TRUE(parseShapeRecord(text, static_cast<int>(std::strlen(text)), &record)) << number;
    return record;
}

// header[1] to header[4] name the first points of the outer figures, 0 marking an unused place; a
// contour starting elsewhere is a hole. For □ they are 1, 0, 0, 0 and the contours start at points
// 1 and 5, so the second is a hole.
bool isOuter(const ShapeRecord& record, int contour) {
    return std::count(record.header + 1, record.header + 5, record.contourFirst[contour]) > 0;
}

int outerCount(const ShapeRecord& record) {
    int count = 0;
    // Stops at header[5], the number of contours in use: an unused contour has first point 0,
    // which would match an unused 0 in the header and count as outer.
    for (int c = 1; c <= record.header[5]; ++c) {
        count += isOuter(record, c);
    }
    return count;
}

int holeCount(const ShapeRecord& record) {
    return record.header[5] - outerCount(record);
}

TEST(BuiltinShapeSet, EveryRecordFitsTheModelAndKeepsTheRules) {
    for (int number = 1; number <= builtinShapeCount; ++number) {
        const char* text = builtinShapeRecords[number - 1];
        SCOPED_TRACE("record " + std::to_string(number) + " " + expectedNames[number - 1]);
        EXPECT_LE(std::strlen(text), static_cast<size_t>(shapeValueMaxLength));
        ShapeRecord record = builtinRecord(number);
        // Fixed fields are the name, the point count, six header numbers and 13 pairs of contour
        // ends, 34 together; □ with its 8 points has 34 + 16 = 50.
        EXPECT_EQ(record.fieldCount, 34 + 2 * record.pointCount);
        EXPECT_TRUE(shapeFitsModel(record));
        EXPECT_EQ(static_cast<int>(checkShapeRules(record)), static_cast<int>(ShapeRule::Kept));
        // Within its cell, so that neighbours 100 units apart never touch.
        for (int k = 1; k <= record.pointCount; ++k) {
            EXPECT_TRUE(record.x[k] >= -40 && record.x[k] <= 40) << "point " << k;
            EXPECT_TRUE(record.y[k] >= -60 && record.y[k] <= 60) << "point " << k;
        }
    }
}

TEST(BuiltinShapeSet, NamesFollowTheEditorsListInCodePage932) {
    for (int number = 1; number <= builtinShapeCount; ++number) {
        const char* text = builtinShapeRecords[number - 1];
        // Cutting at the first comma byte cannot split a two-byte character, because code page 932
        // has no second byte below 0x40.
        std::string name(text, std::strcspn(text, ","));
        EXPECT_LE(name.size(), static_cast<size_t>(shapeNameBytes)) << number;
        EXPECT_EQ(cp932ToUtf8(name), expectedNames[number - 1]) << number;
    }
}

TEST(BuiltinShapeSet, SquareIsTheExampleRecord) {
    EXPECT_STREQ(builtinShapeRecords[32],
                 "\x81\xa0,8,1,1,0,0,0,2,1,4,5,8,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,40,40,"
                 "40,-40,-40,-40,-40,40,20,20,20,-20,-20,-20,-20,20");
}

// One family: every capital is one outer figure from y -50 to 50 (Q's tail
// reaches below), with the holes of the letter.
TEST(BuiltinShapeSet, CapitalsShareCapHeightAndHaveTheirHoles) {
    const std::string withOneHole = "ADOPQR";
    for (int number = 1; number <= 26; ++number) {
        char letter = static_cast<char>('A' + number - 1);
        SCOPED_TRACE(std::string(1, letter));
        ShapeRecord record = builtinRecord(number);
        // The bool becomes 0 or 1, so A expects one hole, B two and C none.
        int expectedHoles = letter == 'B' ? 2 : withOneHole.find(letter) != std::string::npos;
        EXPECT_EQ(outerCount(record), 1);
        EXPECT_EQ(holeCount(record), expectedHoles);
        // One past the last point; points occupy indexes 1 to pointCount, so index 0 stays out of
        // both searches.
        int* yEnd = record.y + record.pointCount + 1;
        EXPECT_EQ(*std::max_element(record.y + 1, yEnd), 50);
        EXPECT_EQ(*std::min_element(record.y + 1, yEnd), letter == 'Q' ? -60 : -50);
    }
}

TEST(BuiltinShapeSet, MarksAndStars) {
    struct MarkCase {
        int number;
        int points; // 0: not fixed
        int outers;
        int holes;
    };
    const MarkCase cases[] = {
        {27, 4, 1, 0},  // －
        {28, 0, 1, 1},  // △, an outlined triangle
        {29, 0, 3, 0},  // WIN, three letters
        {30, 7, 1, 0},  // ←
        {31, 7, 1, 0},  // →
        {32, 8, 2, 0},  // ＝, two bars
        {34, 44, 1, 0}, // ☆44
        {35, 24, 1, 0}, // ☆24
        {36, 16, 1, 0}, // ☆16
        {37, 0, 1, 1},  // Ｖ+, an inline V
        {38, 0, 1, 1},  // Ｅ+, an inline E
    };
    for (const MarkCase& c : cases) {
        ShapeRecord record = builtinRecord(c.number);
        if (c.points != 0) {
            EXPECT_EQ(record.pointCount, c.points) << c.number;
        }
        EXPECT_EQ(outerCount(record), c.outers) << c.number;
        EXPECT_EQ(holeCount(record), c.holes) << c.number;
    }
    // The arrows point the way they say: the tip is the leftmost or the
    // rightmost point, level with the shaft's middle.
    ShapeRecord left = builtinRecord(30);
    ShapeRecord right = builtinRecord(31);
    // The tip's distance from the start of the x array is its point number, which then picks the
    // matching y.
    int* leftTip = std::min_element(left.x + 1, left.x + left.pointCount + 1);
    int* rightTip = std::max_element(right.x + 1, right.x + right.pointCount + 1);
    EXPECT_EQ(left.y[leftTip - left.x], 0);
    EXPECT_EQ(right.y[rightTip - right.x], 0);
}

// The outer figures whose bounding boxes hold a hole's first point.
int outersHoldingHoles(const ShapeRecord& record) {
    int holding = 0;
    for (int c = 1; c <= record.header[5]; ++c) {
        if (!isOuter(record, c)) {
            continue;
        }
        int first = record.contourFirst[c];
        int last = record.contourLast[c];
        const int32_t* x = record.x;
        const int32_t* y = record.y;
        int left = *std::min_element(x + first, x + last + 1);
        int right = *std::max_element(x + first, x + last + 1);
        int bottom = *std::min_element(y + first, y + last + 1);
        int top = *std::max_element(y + first, y + last + 1);
        for (int h = 1; h <= record.header[5]; ++h) {
            int k = record.contourFirst[h];
            // Strictly inside, so a hole starting on the box's edge does not count. For □ the box
            // spans -40 to 40 and the hole starts at (20, 20), which is inside.
            if (!isOuter(record, h) && x[k] > left && x[k] < right && y[k] > bottom && y[k] < top) {
                ++holding;
                // One hole is enough; going on would count holes instead of outer figures.
                break;
            }
        }
    }
    return holding;
}

// A turn to each side somewhere along one outer figure.
bool hasConcaveOuter(const ShapeRecord& record) {
    for (int c = 1; c <= record.header[5]; ++c) {
        if (!isOuter(record, c)) {
            continue;
        }
        int first = record.contourFirst[c];
        int n = record.contourLast[c] - first + 1;
        bool leftTurn = false;
        bool rightTurn = false;
        for (int i = 0; i < n; ++i) {
            int a = first + i;
            // The remainder closes the contour: with 4 points from point 1, i = 3 takes points 4,
            // 1 and 2.
            int b = first + (i + 1) % n;
            int d = first + (i + 2) % n;
            // Cross product of the edges a-b and b-d, positive for a left turn. The first corner
            // of □, (40, 40), (40, -40), (-40, -40), gives 0 - (-80)(-80) = -6400, a right turn.
            long long t = 1LL * (record.x[b] - record.x[a]) * (record.y[d] - record.y[b]) -
                          1LL * (record.x[d] - record.x[b]) * (record.y[b] - record.y[a]);
            (t > 0 ? leftTurn : rightTurn) = true;
        }
        if (leftTurn && rightTurn) {
            return true;
        }
    }
    return false;
}

// Together the samples show what a shape may hold.
TEST(BuiltinShapeSet, SamplesShowWhatTheModelAllows) {
    bool outers[5] = {};
    bool oneOuterTwelveHoles = false;
    bool fourOutersNineHoles = false;
    bool holesSpread = false;
    int concave = 0;
    for (int number = firstSample; number <= builtinShapeCount; ++number) {
        ShapeRecord record = builtinRecord(number);
        int outer = outerCount(record);
        int holes = holeCount(record);
        outers[outer] = true;
        // 1 + 12 here and 4 + 9 below both make 13 contours, as many as a record has pairs for.
        oneOuterTwelveHoles |= outer == 1 && holes == 12;
        fourOutersNineHoles |= outer == 4 && holes == 9;
        holesSpread |= outersHoldingHoles(record) >= 2;
        // Adds at most one per record, however many of its outer figures are concave.
        concave += hasConcaveOuter(record);
    }
    EXPECT_TRUE(outers[2] && outers[3] && outers[4]);
    EXPECT_TRUE(oneOuterTwelveHoles);
    EXPECT_TRUE(fourOutersNineHoles);
    EXPECT_TRUE(holesSpread);
    EXPECT_GE(concave, 3);
}

} // namespace
