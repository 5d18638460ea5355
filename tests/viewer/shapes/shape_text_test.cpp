#include "viewer/shapes/shape_text.h"

#include "viewer/render/truncate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <random>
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

// The C library's reading of decimal text in the "C" locale, truncated: what
// a number field holds by definition.
int32_t readByTheCLibrary(const std::string& field) {
    static locale_t plainLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return truncateToInt32(strtod_l(field.c_str(), nullptr, plainLocale));
}

// Decimal texts where reading to the nearest double decides the integer:
// long digit strings next to an integer, halfway cases, exponents at both
// ends of the double range, leading zeros, and arbitrary runs of the
// characters a number is made of.
std::string decimalTextFor(std::mt19937_64& random) {
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += static_cast<char>('0' + pick(0, 9));
        }
        return text;
    };
    std::string text;
    switch (pick(0, 4)) {
    case 0: { // random characters of numbers
        const char alphabet[] = "0123456789.eE+- ";
        for (int n = pick(1, 30); n > 0; --n) {
            text += alphabet[pick(0, 15)];
        }
        return text;
    }
    case 1: // just below or at an integer, with more digits than a double holds
        return (pick(0, 1) ? "-" : "") + std::to_string(pick(0, 2147483647)) + "." +
               std::string(static_cast<size_t>(pick(5, 30)), pick(0, 1) ? '9' : '0') +
               digits(pick(0, 3));
    case 2: // huge or tiny by their exponent
        return digits(pick(1, 20)) + "." + digits(pick(0, 20)) + (pick(0, 1) ? "e" : "E") +
               (pick(0, 1) ? "-" : "+") + std::to_string(pick(280, 420));
    case 3: // long texts, up to and past what a record holds
        return std::string(static_cast<size_t>(pick(0, 400)), '0') + "." +
               std::string(static_cast<size_t>(pick(0, 400)), '0') + digits(pick(1, 120)) + "e" +
               std::to_string(pick(300, 800));
    default: // ordinary coordinates with a fraction or an exponent
        return (pick(0, 2) == 0 ? "+" : "") + digits(pick(1, 6)) + "." + digits(pick(0, 6)) +
               (pick(0, 1) ? "e" + std::to_string(pick(-9, 9)) : "");
    }
}

TEST(NumberField, ReadsDecimalTextAsTheCLibraryDoes) {
    std::mt19937_64 random(1120);
    for (int i = 0; i < 200000; ++i) {
        std::string text = decimalTextFor(random);
        // The reader keeps 511 characters of a number, as a record holds no more.
        const size_t blanks = std::min(text.find_first_not_of(' '), text.size());
        const std::string kept = text.substr(0, blanks + 511);
        ASSERT_EQ(readNumberField(text.data(), static_cast<int>(text.size())),
                  readByTheCLibrary(kept))
            << '"' << text << '"';
    }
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
