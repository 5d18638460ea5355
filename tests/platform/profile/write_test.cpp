// What WritePrivateProfileStringA leaves in the file, byte for byte.
#include "platform/win32.h"
#include "profile_fixture.h"
#include "tests/case_name.h"

namespace {

// A null `key` asks for the whole section to be deleted, a null `value` for the key to be deleted.
struct WriteCase {
    const char* what;
    const char* before; // nullptr: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after; // nullptr: still no file
};

class Writes : public ProfileFolder, public ::testing::WithParamInterface<WriteCase> {};

// Success is expected of every case, also where there is nothing to delete: a missing key, section
// or file is no error.
TEST_P(Writes, ChangeOnlyWhatTheyMust) {
    const WriteCase& c = GetParam();
    if (c.before != nullptr)
        putFile("glyphix.ini", c.before);
    EXPECT_TRUE(WritePrivateProfileStringA(c.section, c.key, c.value, "glyphix.ini")) << c.what;
    // A deletion must not create the file that it finds missing.
    if (c.after == nullptr)
        EXPECT_FALSE(exists("glyphix.ini")) << c.what;
    else
        EXPECT_EQ(fileBytes("glyphix.ini"), c.after) << c.what;
}

// A replaced value changes nothing around it: "  view = 3   " becomes "  view = 45   ", with the
// key's spelling and the blanks kept, though VIEW was asked for. Quotes count as part of the old
// value and go with it. A new key goes below the section's last key line, ahead of comments and
// blank lines that follow. Replacing touches the first of duplicate keys, deleting takes them all.
// Added lines end as the file's lines do, and a last line without an end is given one before
// anything is added after it.
const WriteCase kWriteCases[] = {
    {"new file uses CR LF", nullptr, "GLYPHIX", "VIEW", "1", "[GLYPHIX]\r\nVIEW=1\r\n"},
    {"replace in place keeps every other byte",
     "; top\r\n[A]\r\nX=1\r\n\r\n[GLYPHIX]\r\n; note\r\n  view = 3   \r\nB=2\r\n[C]\r\nY=9",
     "GLYPHIX", "VIEW", "45",
     "; top\r\n[A]\r\nX=1\r\n\r\n[GLYPHIX]\r\n; note\r\n  view = 45   \r\nB=2\r\n[C]\r\nY=9"},
    {"replace a quoted value", "[S]\nK=\"old\"\n", "S", "K", "new", "[S]\nK=new\n"},
    {"replace the value of the last line without line end", "[S]\nK=1 ", "S", "K", "22",
     "[S]\nK=22 "},
    {"replace an empty value", "[S]\nK=\nL=1\n", "S", "K", "5", "[S]\nK=5\nL=1\n"},
    {"replace the first of duplicate keys", "[S]\nK=1\nK=2\n", "S", "K", "3", "[S]\nK=3\nK=2\n"},
    {"LF file stays LF", "[S]\nA=1\n", "S", "B", "2", "[S]\nA=1\nB=2\n"},
    {"new key after the last key, before blank lines", "[S]\r\nA=1\r\n; c\r\n\r\n[T]\r\nZ=0\r\n",
     "S", "B", "2", "[S]\r\nA=1\r\nB=2\r\n; c\r\n\r\n[T]\r\nZ=0\r\n"},
    {"new key in a section without keys", "[S]\n\n[T]\n", "S", "B", "2", "[S]\nB=2\n\n[T]\n"},
    {"new key after a last line without line end", "[S]\r\nA=1", "S", "B", "2",
     "[S]\r\nA=1\r\nB=2\r\n"},
    {"new key in the first of duplicate sections", "[S]\nA=1\n[S]\nC=3\n", "s", "B", "2",
     "[S]\nA=1\nB=2\n[S]\nC=3\n"},
    {"a header that never closes its bracket is no section", "[S\nA=1\n[T]\n", "S", "B", "2",
     "[S\nA=1\n[T]\n[S]\nB=2\n"},
    {"a line of the name alone gets the value", "[S]\nA=1\n  B \n", "S", "B", "2",
     "[S]\nA=1\n  B=2 \n"},
    {"CR file stays CR", "[S]\rA=1\r", "S", "B", "2", "[S]\rA=1\rB=2\r"},
    {"CR CR LF file stays CR CR LF", "[S]\r\r\nA=1", "S", "B", "2", "[S]\r\r\nA=1\r\r\nB=2\r\r\n"},
    {"UTF-8 file keeps its mark and gets UTF-8", "\xEF\xBB\xBF[S]\nA=1\n", "S", "A", "\x8F\xDB",
     "\xEF\xBB\xBF[S]\nA=\xE8\xB1\xA1\n"},
    {"a key that only the UTF-8 form matches", "\xEF\xBB\xBF[\xE8\xB1\xA1]\nA=1\n", "\x8F\xDB",
     nullptr, nullptr, "\xEF\xBB\xBF"},
    {"new section at the end", "[A]\r\nX=1\r\n", "B", "K", "v", "[A]\r\nX=1\r\n[B]\r\nK=v\r\n"},
    {"new section after a last line without line end", "[A]\nX=1", "B", "K", "v",
     "[A]\nX=1\n[B]\nK=v\n"},
    {"names written trimmed", nullptr, " S ", " K ", "v", "[S]\r\nK=v\r\n"},
    {"same value leaves the file as it is", "[S]\r\nK = 5 ;\r\n", "S", "K", "5 ;",
     "[S]\r\nK = 5 ;\r\n"},
    {"delete a key", "[S]\r\nA=1\r\nK=2\r\nB=3\r\n", "S", "K", nullptr, "[S]\r\nA=1\r\nB=3\r\n"},
    {"delete every duplicate of a key", "[S]\nK=1\nA=0\nk=2\n", "S", "K", nullptr, "[S]\nA=0\n"},
    {"delete the last key without line end", "[S]\nA=1\nK=2", "S", "K", nullptr, "[S]\nA=1\n"},
    {"delete a missing key", "[S]\nA=1\n", "S", "K", nullptr, "[S]\nA=1\n"},
    {"delete a key of a missing file", nullptr, "S", "K", nullptr, nullptr},
    {"delete a section", "[A]\r\nX=1\r\n[S]\r\nK=2\r\n; c\r\n[B]\r\nY=3\r\n", "S", nullptr, nullptr,
     "[A]\r\nX=1\r\n[B]\r\nY=3\r\n"},
    {"delete every duplicate of a section", "[S]\nK=1\n[B]\nY=3\n[s]\nK=2\n", "S", nullptr,
     "ignored", "[B]\nY=3\n"},
    {"delete a missing section", "[A]\nX=1\n", "S", nullptr, nullptr, "[A]\nX=1\n"},
    {"delete a section of a missing file", nullptr, "S", nullptr, nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Profile, Writes, ::testing::ValuesIn(kWriteCases),
                         NamedBy<&WriteCase::what>{});

// 4294967292 is 2^32 - 4, the unsigned form of -4. The read returns an unsigned number, so the
// cast to INT is what brings the sign back.
TEST_F(ProfileFolder, MinusFourWrittenUnsignedReadsBackAsMinusFour) {
    ASSERT_TRUE(WritePrivateProfileStringA("GLYPHIX", "SCREEN_L", "4294967292", "glyphix.ini"));
    EXPECT_EQ(static_cast<INT>(GetPrivateProfileIntA("GLYPHIX", "SCREEN_L", 0, "glyphix.ini")), -4);
}

TEST_F(ProfileFolder, WritesThatWouldNotReadBackAreRefused) {
    // No key here is null, since that would ask for a section to be deleted, and the message below
    // prints the key as a string. "S\xe5 " ends in a blank, but names are written trimmed, which
    // leaves the lead byte last. In "\x82\xa0\x82" the first two bytes are one character and the
    // last stands alone, so the check has to walk the name from its start.
    const char* const bad[][3] = {
        {nullptr, "K", "v"},
        {"", "K", "v"},
        {"S]x", "K", "v"},
        {"S\n", "K", "v"},
        {"S", "", "v"},
        {"S", "K=1", "v"},
        {"S", "[K", "v"},
        {"S", ";K", "v"},
        {"S", "K\r", "v"},
        {"S", "K", "a\nb"},
        {"S", "K", "a\r"},
        // A section name ending in the first byte of a two-byte character: the
        // closing "]" would be read as its second byte.
        {"S\x82", "K", "v"},
        {"S\xe5 ", "K", "v"},
        {"\x82\xa0\x82", "K", "v"},
    };
    for (const auto& args : bad) {
        EXPECT_FALSE(WritePrivateProfileStringA(args[0], args[1], args[2], "glyphix.ini"))
            << (args[0] ? args[0] : "(null)") << " / " << args[1] << " / " << args[2];
    }
    // The refusal has to come before the file is created, or an empty one would be left here.
    EXPECT_FALSE(exists("glyphix.ini"));
}

// The refused names' neighbours: a whole two-byte character at the end, and
// a lead byte's value as the second byte of one.
TEST_F(ProfileFolder, SectionNamesEndingOnAWholeTwoByteCharacterReadBack) {
    // In "\x82\x82" the second byte completes the first, though it could itself begin a character.
    // In "\xe5\x5d" the second byte has the value of "]", yet the name is accepted, unlike "S]x".
    // The name serves as the value too, so the same bytes are checked on both sides of the "=".
    // The three sections gather in one file, each read back after its own write.
    for (const char* name : {"S\x82\xa0", "\x82\x82", "\xe5\x5d"}) {
        ASSERT_TRUE(WritePrivateProfileStringA(name, "K", name, "glyphix.ini")) << name;
        EXPECT_EQ(readString(name, "K", "missing"), name);
    }
}

} // namespace
