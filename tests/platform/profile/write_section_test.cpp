// What WritePrivateProfileSectionA leaves in the file, byte for byte.
#include "platform/win32.h"
#include "profile_fixture.h"
#include "tests/case_name.h"

#include <string>

namespace {

struct SectionCase {
    const char* what;
    const char* before; // nullptr: no file
    const char* section;
    // A std::string because the list has zeros inside it; the "s" literals keep them, where a
    // plain char pointer would give no length past the first one.
    std::string list; // the zero-separated list, without its final zero
    const char* after;
};

class SectionWrites : public ProfileFolder, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(SectionWrites, ReplaceTheSectionsKeysAndNothingElse) {
    const SectionCase& c = GetParam();
    // Without `before` the case relies on the folder holding no glyphix.ini yet.
    if (c.before != nullptr)
        putFile("glyphix.ini", c.before);
    // Each string in the table brings its own zero, so this one is the empty string that ends the
    // list: "N=1\0" becomes "N=1\0\0".
    std::string list = c.list + '\0';
    EXPECT_TRUE(WritePrivateProfileSectionA(c.section, list.c_str(), "glyphix.ini")) << c.what;
    EXPECT_EQ(fileBytes("glyphix.ini"), c.after) << c.what;
}

using namespace std::string_literals;

// The lines replaced run from below the header to the last key line. In the second case "; old"
// and "noise" lie before K2 and go, while "; next" lies after it and stays. Without a key line
// nothing is removed, and the new lines go directly below the header.
const SectionCase kSectionCases[] = {
    {"new file uses CR LF", nullptr, "S", "A=1\0B=2\0"s, "[S]\r\nA=1\r\nB=2\r\n"},
    {"keys and the comments among them go, the rest stays byte for byte",
     "; top\r\n[A]\r\n  X = 1 \r\n\r\n[S]\r\n; old\r\nK1=a\r\nnoise\r\nK2 = b\r\n; next\r\n\r\n"
     "[B]\r\nY=2",
     "S", "N1=x\0N2=y\0"s,
     "; top\r\n[A]\r\n  X = 1 \r\n\r\n[S]\r\nN1=x\r\nN2=y\r\n; next\r\n\r\n[B]\r\nY=2"},
    {"LF file stays LF", "[S]\nK=1\n[T]\nL=2\n", "S", "N=1\0M=2\0"s, "[S]\nN=1\nM=2\n[T]\nL=2\n"},
    {"section named without regard to case and blanks", "[Moji]\nK=1\n", " MOJI ", "N=1\0"s,
     "[Moji]\nN=1\n"},
    {"a later section of the same name loses its keys", "[S]\nK=1\n[T]\nL=2\n[s]\nK9=9\n; c\n", "S",
     "N=1\0"s, "[S]\nN=1\n[T]\nL=2\n[s]\n; c\n"},
    {"a section without keys gets them after its header", "[S]\n; c\n[T]\n", "S", "N=1\0"s,
     "[S]\nN=1\n; c\n[T]\n"},
    {"last key without line end", "[S]\r\nK=1", "S", "N=1\0"s, "[S]\r\nN=1\r\n"},
    {"header without line end", "[A]\r\nX=1\r\n[S]", "S", "N=1\0"s, "[A]\r\nX=1\r\n[S]\r\nN=1\r\n"},
    {"missing section added at the end", "[A]\nX=1", "S", "N=1\0"s, "[A]\nX=1\n[S]\nN=1\n"},
    {"an empty list leaves the header alone", "[S]\r\nK=1\r\n[B]\r\n", "S", ""s, "[S]\r\n[B]\r\n"},
    {"strings without equals sign are left out, keys trimmed, values kept", nullptr, "S",
     "noise\0 K  = v \0"s, "[S]\r\nK= v \r\n"},
    {"duplicate keys in the list are all written", nullptr, "S", "K=1\0K=2\0"s,
     "[S]\r\nK=1\r\nK=2\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Profile, SectionWrites, ::testing::ValuesIn(kSectionCases),
                         NamedBy<&SectionCase::what>{});

// Null and empty differ: an empty list keeps the "[S]" line (see the table), a null one takes the
// header away with the keys.
TEST_F(ProfileFolder, ANullListDeletesTheSection) {
    putFile("glyphix.ini", "[A]\r\nX=1\r\n[S]\r\nK=1\r\n[B]\r\nY=2\r\n");
    EXPECT_TRUE(WritePrivateProfileSectionA("S", nullptr, "glyphix.ini"));
    EXPECT_EQ(fileBytes("glyphix.ini"), "[A]\r\nX=1\r\n[B]\r\nY=2\r\n");
}

TEST_F(ProfileFolder, ASectionListThatWouldNotReadBackIsRefusedWhole) {
    const std::string before = "[S]\r\nK=1\r\n";
    putFile("glyphix.ini", before);
    // Most lists start with a good "N=1", so a check made while writing would leave that key
    // behind. "[K=2" would read back as a header, ";K=2" as a comment, and a line end inside a
    // string would split it in two.
    const std::pair<const char*, std::string> bad[] = {
        {nullptr, "N=1\0"s},   {"", "N=1\0"s},      {"S]", "N=1\0"s},        {"S", "N=1\0[K=2\0"s},
        {"S", "N=1\0;K=2\0"s}, {"S", "N=1\0=2\0"s}, {"S", "N=1\0K=a\nb\0"s}, {"S", "N=1\0K\r=2\0"s},
    };
    for (const auto& [section, list] : bad) {
        std::string terminated = list + '\0';
        EXPECT_FALSE(WritePrivateProfileSectionA(section, terminated.c_str(), "glyphix.ini"))
            << (section ? section : "(null)") << " / " << list;
    }
    EXPECT_EQ(fileBytes("glyphix.ini"), before);
}

// The first read gives the layer a chance to keep the old content; if the write did not renew it,
// K would still read as "old".
TEST_F(ProfileFolder, ASectionWriteIsSeenByTheNextRead) {
    putFile("glyphix.ini", "[S]\r\nK=old\r\n");
    EXPECT_EQ(readString("S", "K", "none"), "old");
    // The literal's own closing zero is the second one that ends the list.
    ASSERT_TRUE(WritePrivateProfileSectionA("S", "N=new\0", "glyphix.ini"));
    EXPECT_EQ(readString("S", "K", "none"), "none");
    EXPECT_EQ(readString("S", "N", "none"), "new");
}

} // namespace

namespace {

using namespace std::string_literals;

TEST_F(ProfileFolder, AUnicodeFileTakesTheSectionInItsOwnEncoding) {
    // [ゾウ] / キー=1 / [T] / L=2 in UTF-16 LE; the section becomes 象=象
    // (code page 932 8F DB) and stays UTF-16 LE like the rest.
    putFile(
        "glyphix.ini",
        "\xFF\xFE[\0\xBE\x30\xA6\x30]\0\n\0\xAD\x30\xFC\x30=\0001\0\n\0[\0T\0]\0\n\0L\0=\0002\0\n\0"s);
    // The second byte of ゾ is 5D, the value of "]", so the check that refuses "S]" has to go by
    // characters and not by bytes. The temporary string lives until the call returns.
    ASSERT_TRUE(WritePrivateProfileSectionA("\x83\x5D\x83\x45", "\x8F\xDB=\x8F\xDB\0"s.c_str(),
                                            "glyphix.ini"));
    // 象 is U+8C61, hence the bytes 61 8C. The new line ends in a lone LF of two bytes, as the
    // file's other lines do.
    EXPECT_EQ(
        fileBytes("glyphix.ini"),
        "\xFF\xFE[\0\xBE\x30\xA6\x30]\0\n\0\x61\x8C=\0\x61\x8C\n\0[\0T\0]\0\n\0L\0=\0002\0\n\0"s);
    EXPECT_EQ(readString("\x83\x5D\x83\x45", "\x8F\xDB", ""), "\x8F\xDB");
}

} // namespace
