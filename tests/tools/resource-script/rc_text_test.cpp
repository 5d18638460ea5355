// Texts of the resource script: what the resource compiler reads back as the
// UTF-16 text of the definition, and definitions that are not UTF-8.
#include "tools/resource-script/rc_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourceScriptText, WideLiteralsOfUtf8Text) {
    struct Case {
        const char* utf8;
        const char* literal;
    };
    const Case cases[] = {
        {"glyphix.ini", "L\"glyphix.ini\""},
        {"", "L\"\""},
        {"say \"hi\" \\ end", "L\"say \"\"hi\"\" \\\\ end\""},
        {"\xe8\xa8\xad\xe5\xae\x9a(&S)", "L\"\\x8a2d\\x5b9a(&S)\""}, // 設定(&S)
        {"\xef\xbd\xb7\xef\xbd\xac", "L\"\\xff77\\xff6c\""},         // half-width kana
        {"a\nb\x7f", "L\"a\\x000ab\\x007f\""},                       // controls
        {"\xf0\x9f\x98\x80", "L\"\\xd83d\\xde00\""},                 // beyond U+FFFF
        {"Ab1", "L\"Ab1\""},                                         // a digit after a letter
        {"\xc3\xa9"
         "0",
         "L\"\\x00e90\""}, // a digit after an escape stays a digit of its own
    };
    for (const Case& c : cases) {
        std::string literal;
        ASSERT_TRUE(wideStringLiteral(c.utf8, &literal)) << c.utf8;
        EXPECT_EQ(literal, c.literal);
    }
}

TEST(ResourceScriptText, TextThatIsNotUtf8IsRefused) {
    for (const char* text : {"\x82\xa0", "abc\xe3\x81", "\xc0\xaf", "\xff"}) {
        std::string literal = "unchanged";
        EXPECT_FALSE(wideStringLiteral(text, &literal)) << text;
        EXPECT_EQ(literal, "unchanged");
    }
}

} // namespace
