#include "viewer/shapes/shape_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(NumberField, DecimalTextTruncatedTowardZero) {
    struct Case {
        const char* field;
        int32_t expected;
    };
    const Case cases[] = {
        {"12.9", 12},
        {"-12.9", -12},
        {" 7", 7},
        {"x", 0},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"+5", 5},
        {"\t-3", -3},
        {"5.", 5},
        {".5", 0},
        {"-.9", 0},
        {"1e3", 1000},
        {"2.5E+2", 250},
        {"1e", 1}, // an exponent without digits is not read
        {"1e+", 1},
        {"3abc", 3}, // reading stops at the first character that does not fit
        {"0x1A", 0}, // decimal only
        {"7 8", 7},
        {"1,5", 1}, // a field never holds a comma; the reader stops at it anyway
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"-0", 0},
        {"0000000000000000000000012", 12},
        {"2147483647.99", INT32_MAX},
        {"-2147483648.99", INT32_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readNumberField(c.field, static_cast<int>(std::strlen(c.field))), c.expected)
            << '"' << c.field << '"';
    }
}

TEST(NumberField, ValuesBeyondThe32BitRangeSaturate) {
    struct Case {
        const char* field;
        int32_t expected;
    };
    const Case cases[] = {
        {"2147483648", INT32_MAX},
        {"-2147483649", INT32_MIN},
        {"99999999999999999999999", INT32_MAX},
        {"1e999", INT32_MAX},
        {"-1e999", INT32_MIN},
        {"1e-999", 0},
        {"inf", INT32_MAX},
        {"-Infinity", INT32_MIN},
        {"NaN", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readNumberField(c.field, static_cast<int>(std::strlen(c.field))), c.expected)
            << '"' << c.field << '"';
    }
}

TEST(NumberField, ReadsOnlyItsOwnLength) {
    const char text[] = "123456";
    EXPECT_EQ(readNumberField(text, 3), 123);
    EXPECT_EQ(readNumberField(text, 0), 0);
}

std::vector<std::string> fieldsOf(const std::string& text) {
    FieldCursor cursor{text.data(), text.data() + text.size()};
    std::vector<std::string> fields;
    const char* begin;
    int length;
    while (cursor.nextField(begin, length)) {
        fields.emplace_back(begin, static_cast<size_t>(length));
    }
    return fields;
}

TEST(Fields, EmptyFieldsAreSkipped) {
    using Fields = std::vector<std::string>;
    struct Case {
        std::string text;
        Fields expected;
    };
    const Case cases[] = {
        {"a,b", {"a", "b"}},
        {"a,,b", {"a", "b"}},
        {",a,", {"a"}},
        {",,,", {}},
        {"", {}},
        {" , ", {" ", " "}},
        {std::string("a,b\0,c", 6), {"a", "b"}}, // the text ends at a zero byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fieldsOf(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ShapeName, CutToNineBytesWithoutSplittingACharacter) {
    const std::string wideA = "\x82\x60"; // a two-byte CP932 character
    struct Case {
        std::string field;
        std::string expected;
    };
    const Case cases[] = {
        {"ABCDEFGHI", "ABCDEFGHI"},
        {"ABCDEFGHIJK", "ABCDEFGHI"},
        {wideA + wideA + wideA + wideA + wideA, wideA + wideA + wideA + wideA},
        {"A" + wideA + wideA + wideA + wideA, "A" + wideA + wideA + wideA + wideA},
        {"AB" + wideA + wideA + wideA + wideA, "AB" + wideA + wideA + wideA},
        {"ABCDEFGH\x82\x60", "ABCDEFGH"},
        {"ABCDEFGH\x82", "ABCDEFGH\x82"}, // a lead byte that ends the field is a byte of its own
        {"\xb1\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9\xba", "\xb1\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9"},
        {"\xe0\x40\xfc\x40\x9f\x40\x81\x40\x41", "\xe0\x40\xfc\x40\x9f\x40\x81\x40\x41"},
        {"", ""},
    };
    for (const Case& c : cases) {
        char name[10];
        std::memset(name, '#', sizeof name);
        copyShapeName(c.field.data(), static_cast<int>(c.field.size()), name);
        EXPECT_EQ(std::string(name), c.expected);
    }
}

TEST(ShapeName, TerminatorComparesWholeFieldWithoutCase) {
    struct Case {
        const char* field;
        bool isTerminator;
    };
    const Case cases[] = {
        {"ZAHYO-END", true},   {"zahyo-end", true}, {"Zahyo-End", true}, {"ZAHYO-END ", false},
        {"ZAHYO-ENDX", false}, {"ZAHYO-EN", false}, {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fieldIsTerminator(c.field, static_cast<int>(std::strlen(c.field)), "ZAHYO-END"),
                  c.isTerminator)
            << '"' << c.field << '"';
    }
}

} // namespace
