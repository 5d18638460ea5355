/*
 * Runs tables of byte strings through the conversions between code page 932 and UTF-8, and through
 * the UTF-8 well-formedness check. Going to UTF-8, bad bytes are replaced and the conversion
 * carries on; going to code page 932, one character that does not fit refuses the whole text.
 */
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace {

struct Pair {
    const char* cp932;
    const char* utf8;
};

// Characters the shape names and the user interface use, both ways.
TEST(Cp932, ConvertsBothWays) {
    const Pair pairs[] = {
        {"", ""},
        {"WIN", "WIN"},
        {"\x82\x60", "Ａ"},
        {"\x81\x99\x34\x34", "☆44"},
        {"\xCF\xBE\xDE\xDD\xC0", "ﾏｾﾞﾝﾀ"},
        {"\x81\xA2", "△"},
        {"\x8D\xC0\x95\x57", "座標"},
        {"\\~", "\\~"},
        {"\x81\x60", "～"},
    };
    for (const Pair& pair : pairs) {
        EXPECT_EQ(cp932ToUtf8(pair.cp932), pair.utf8) << pair.utf8;
        std::string back;
        EXPECT_TRUE(utf8ToCp932(pair.utf8, back)) << pair.utf8;
        EXPECT_EQ(back, pair.cp932) << pair.utf8;
    }
}

// Bytes that are not code page 932 still show, each as U+FFFD, and the text
// around them converts.
TEST(Cp932, BytesOutsideTheCodePageBecomeReplacementCharacters) {
    // In the last row 0x85 0x40 is no character, so the first byte alone is replaced and 0x40 is
    // read again as "@".
    const Pair pairs[] = {
        {"\x80", "\xEF\xBF\xBD"},
        {"A\x82", "A\xEF\xBF\xBD"},
        {"\xFD\x82\x60", "\xEF\xBF\xBDＡ"},
        {"x\x85\x40y", "x\xEF\xBF\xBD@y"},
    };
    for (const Pair& pair : pairs) {
        EXPECT_EQ(cp932ToUtf8(pair.cp932), pair.utf8);
    }
}

TEST(Cp932, RefusesTextItCannotHold) {
    const char* const texts[] = {"é", "😀", "A\xC0\xAF", "\xED\xA0\x80", "\xE3\x81"};
    for (const char* text : texts) {
        // Filled beforehand to show that a refusal empties the output, even when a convertible "A"
        // came first.
        std::string out = "left over";
        EXPECT_FALSE(utf8ToCp932(text, out)) << text;
        EXPECT_TRUE(out.empty());
    }
}

TEST(Utf8, WellFormedness) {
    struct Case {
        const char* bytes;
        bool wellFormed;
    };
    // Among the refused are overlong forms (C0 80), a surrogate (ED A0 80) and F4 90 80 80, one
    // past U+10FFFF.
    const Case cases[] = {
        {"", true},
        {"abc", true},
        {"Ａ☆", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xC0\x80", false},
        {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
        {"\x82\x60", false},
        {"\xE3\x81", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isWellFormedUtf8(c.bytes), c.wellFormed) << c.bytes;
    }
}

} // namespace
