// The one rule for shown texts: UTF-8 as it stands, anything else read as
// code page 932.
#include "platform/user/ui_text.h"

#include <gtest/gtest.h>

namespace {

TEST(UserInterfaceText, Utf8StaysCodePage932IsConverted) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"ASCII", "GLYPHIX<Win32>", "GLYPHIX<Win32>"},
        {"UTF-8 Japanese", "描画開始(&I)", "描画開始(&I)"},
        {"code page 932 Japanese", "\x95\x60\x89\xe6", "描画"},
        {"half-width katakana in code page 932", "\xb1\xb2", "ｱｲ"},
        {"a lone lead byte", "A\x82", "A\xef\xbf\xbd"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(userInterfaceText(c.bytes), c.shown);
    }
}

} // namespace
