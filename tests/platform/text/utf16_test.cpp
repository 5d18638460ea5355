#include "platform/text/cp932.h"
#include "platform/text/utf16.h"

#include <gtest/gtest.h>

namespace {

using namespace std::literals;

// Any sequence of units survives the way through UTF-8 and back: pairs,
// lone surrogates of either half, NUL, U+FFFF.
TEST(Utf16, EveryUnitComesBack) {
    const std::string units[] = {
        "A\0\x61\x8C"s,      // A 象
        "\x3D\xD8\x00\xDE"s, // U+1F600 as a pair
        "\x00\xD8x\0"s,      // a high surrogate alone
        "\x00\xDC\x00\xD8"s, // low then high: two lone halves
        "\0\0\xFF\xFF"s,     // NUL, U+FFFF
    };
    for (const std::string& le : units) {
        std::string be;
        for (size_t i = 0; i < le.size(); i += 2)
            be += std::string{le[i + 1], le[i]};
        EXPECT_EQ(utf8ToUtf16(utf16ToUtf8(le, ByteOrder::LittleEndian), ByteOrder::LittleEndian),
                  le);
        EXPECT_EQ(utf8ToUtf16(utf16ToUtf8(be, ByteOrder::BigEndian), ByteOrder::BigEndian), be);
    }
    EXPECT_EQ(utf16ToUtf8("\x3D\xD8\x00\xDE"s, ByteOrder::LittleEndian), "\xF0\x9F\x98\x80");
}

TEST(Utf16, BytesThatBeginNoSequenceBecomeReplacementCharacters) {
    EXPECT_EQ(utf8ToUtf16("a\xFF"s, ByteOrder::LittleEndian), "a\0\xFD\xFF"s);
}

// As Windows' A calls give it: "?" for each UTF-16 unit of a character that
// code page 932 does not hold.
TEST(Cp932, UnicodeTextWithoutAFormGivesQuestionMarks) {
    EXPECT_EQ(utf8ToCp932Replacing("象\u00A0x\U0001F600"), "\x8F\xDB?x??");
    EXPECT_EQ(utf8ToCp932Replacing("a\xFF"
                                   "b"),
              "a?b");
}

} // namespace
