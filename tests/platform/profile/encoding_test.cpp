// Files saved as "Unicode" (UTF-16 with a byte-order mark) are read in code
// page 932 and written back in their own encoding, every unit that the
// write does not change kept as it was.
#include "platform/win32.h"
#include "profile_fixture.h"
#include "tests/case_name.h"

#include <cstring>

namespace {

using namespace std::literals;

struct Utf16Case {
    const char* what;
    std::string before;
    std::string after;
};

class Utf16Writes : public ProfileFolder, public ::testing::WithParamInterface<Utf16Case> {};

// [S] / A=1 / a lone surrogate D800 on a line of its own (which reads as a
// key name) / an odd last byte; A becomes 象 (8C61), and B=2 is added after
// the last key line.
TEST_P(Utf16Writes, KeepTheEncodingAndEveryOtherUnit) {
    const Utf16Case& c = GetParam();
    putFile("glyphix.ini", c.before);
    ASSERT_TRUE(WritePrivateProfileStringA("S", "A", "\x8F\xDB", "glyphix.ini")) << c.what;
    ASSERT_TRUE(WritePrivateProfileStringA("S", "B", "2", "glyphix.ini")) << c.what;
    EXPECT_EQ(fileBytes("glyphix.ini"), c.after) << c.what;
    EXPECT_EQ(readString("S", "A", ""), "\x8F\xDB") << c.what;
}

const Utf16Case kUtf16Cases[] = {
    {"little-endian", "\xFF\xFE[\0S\0]\0\n\0A\0=\0001\0\n\0\0\xD8\n\0!"s,
     "\xFF\xFE[\0S\0]\0\n\0A\0=\0\x61\x8C\n\0\0\xD8\n\0B\0=\0002\0\n\0!"s},
    {"big-endian", "\xFE\xFF\0[\0S\0]\0\n\0A\0=\0001\0\n\xD8\0\0\n!"s,
     "\xFE\xFF\0[\0S\0]\0\n\0A\0=\x8C\x61\0\n\xD8\0\0\n\0B\0=\0002\0\n!"s},
};

INSTANTIATE_TEST_SUITE_P(Profile, Utf16Writes, ::testing::ValuesIn(kUtf16Cases),
                         NamedBy<&Utf16Case::what>{});

TEST_F(ProfileFolder, UnicodeNamesAreAskedInCodePage932) {
    // [ゾウ] / キー=象, in UTF-16 LE: the A calls ask and answer in code page 932.
    putFile("glyphix.ini", "\xFF\xFE[\0\xBE\x30\xA6\x30]\0\n\0\xAD\x30\xFC\x30=\0\x61\x8C"s);
    EXPECT_EQ(readString("\x83\x5D\x83\x45", "\x83\x4C\x81\x5B", ""), "\x8F\xDB");
    char list[16];
    EXPECT_EQ(GetPrivateProfileStringA(nullptr, nullptr, "", list, sizeof list, "glyphix.ini"), 5u);
    EXPECT_EQ(std::string(list, 6), "\x83\x5D\x83\x45\0\0"s);
}

TEST_F(ProfileFolder, TwoByteCharactersAreNeverCutInHalf) {
    putFile("glyphix.ini", "[S]\r\nK=\x8F\xDB\x8F\xDBx\r\n");
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    // Room for three bytes and the zero: one whole character, then zeros.
    EXPECT_EQ(GetPrivateProfileStringA("S", "K", "", buffer, 4, "glyphix.ini"), 3u);
    EXPECT_EQ(std::string(buffer, 5), "\x8F\xDB\0\0#"s);
}

} // namespace
