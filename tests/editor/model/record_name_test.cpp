// Names of new records: the code page 932 bytes they are written with, and
// every name that could not form a record, refused with its message.
#include "editor/model/record_name.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* typed;
    const char* bytes;   // nullptr: refused
    const char* message; // when refused
};

const NameCase nameCases[] = {
    {"Ａ", "\x82\x60", nullptr},
    {"さんかく", "\x82\xb3\x82\xf1\x82\xa9\x82\xad", nullptr},
    {"ABCDEFGHI", "ABCDEFGHI", nullptr},
    {"ＡＢＣＤe",
     "\x82\x60\x82\x61\x82\x62\x82\x63"
     "e",
     nullptr},
    {"ｱｲｳ", "\xb1\xb2\xb3", nullptr},
    {"a b", "a b", nullptr},
    {"ZAHYO-EN", "ZAHYO-EN", nullptr},
    {"", nullptr, "空白は指定出来ません"},
    {"   ", nullptr, "空白は指定出来ません"},
    {"　", nullptr, "空白は指定出来ません"},
    {"\t", nullptr, "空白は指定出来ません"},
    {"a,b", nullptr, "半角のカンマ（,）は指定出来ません"},
    {"a\nb", nullptr, "改行や制御文字は指定出来ません"},
    {"a\r", nullptr, "改行や制御文字は指定出来ません"},
    {"a\tb", nullptr, "改行や制御文字は指定出来ません"},
    {" a", nullptr, "名前の前後に空白は指定出来ません"},
    {"a ", nullptr, "名前の前後に空白は指定出来ません"},
    {"　Ａ", nullptr, "名前の前後に空白は指定出来ません"},
    {"€", nullptr, "シフトJISに無い文字は指定出来ません"},
    {"\xF0\x9F\x98\x80", nullptr, "シフトJISに無い文字は指定出来ません"},
    {"\xff", nullptr, "シフトJISに無い文字は指定出来ません"},
    {"ABCDEFGHIJ", nullptr, "名前は９バイト（全角は２バイト）までです"},
    {"ＡＢＣＤＥ", nullptr, "名前は９バイト（全角は２バイト）までです"},
    {"ZAHYO-END", nullptr, "ZAHYO-END で始まる名前は指定出来ません"},
    {"zahyo-End", nullptr, "ZAHYO-END で始まる名前は指定出来ません"},
};

TEST(RecordName, BytesOrTheReasonForRefusal) {
    for (const NameCase& c : nameCases) {
        std::string message = "stale";
        std::string bytes = recordNameBytes(c.typed, message);
        if (c.bytes != nullptr) {
            EXPECT_EQ(bytes, c.bytes) << c.typed;
            EXPECT_EQ(message, "") << c.typed;
        } else {
            EXPECT_EQ(bytes, "") << c.typed;
            EXPECT_EQ(message, c.message) << c.typed;
        }
    }
}

TEST(RecordName, TheFieldCountsCodePage932Bytes) {
    EXPECT_EQ(recordNameLength("ABC"), 3);
    EXPECT_EQ(recordNameLength("ＡＢ"), 4);
    EXPECT_EQ(recordNameLength("ｱｲ"), 2);
    // A character the code page cannot hold counts as two until it is refused.
    EXPECT_EQ(recordNameLength("\xF0\x9F\x98\x80"
                               "a"),
              3);
}

} // namespace
