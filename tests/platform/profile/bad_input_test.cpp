// Files that no program of ours writes: binary bytes, NUL bytes, huge lines
// and files, things that are not files. Reads give a sensible result, writes
// keep every byte they do not change, and nothing crashes.
#include "platform/win32.h"
#include "profile_fixture.h"
#include "tests/case_name.h"

#include <random>
#include <sys/stat.h>

namespace {

using namespace std::literals;

TEST_F(ProfileFolder, BinaryBytesAreKeptByAWrite) {
    // The fixed seed gives the same 65536 bytes in each run, so a failure can be repeated; the
    // cast below keeps the low eight bits of a number.
    std::mt19937 random(7);
    std::string noise(65536, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());
    putFile("glyphix.ini", noise);

    EXPECT_EQ(readString("GLYPHIX", "VIEW", "d"), "d");
    ASSERT_TRUE(WritePrivateProfileStringA("GLYPHIX", "VIEW", "3", "glyphix.ini"));
    std::string after = fileBytes("glyphix.ini");
    // The noise holds no such section, so the write has to make the file longer. What may come
    // between the noise and the new section is left open: the old bytes must stand unchanged at
    // the front.
    ASSERT_GE(after.size(), noise.size());
    EXPECT_EQ(after.substr(0, noise.size()), noise);
    EXPECT_EQ(GetPrivateProfileIntA("GLYPHIX", "VIEW", 0, "glyphix.ini"), 3u);
}

TEST_F(ProfileFolder, NulBytesInsideLinesAreOrdinaryBytesOfTheFile) {
    // The s suffix takes the length from the literal. Without it the string would end at the NUL
    // after A=1 and the test would lose its point.
    const std::string before = "[S]\r\nA=1\0tail\r\n\0junk\0\r\nB=2\r\n"s;
    putFile("glyphix.ini", before);
    // The value of A ends at the NUL, but its line runs on to the CR LF; B is found although a
    // line that begins with a NUL stands before it.
    EXPECT_EQ(readString("S", "A", ""), "1");
    EXPECT_EQ(GetPrivateProfileIntA("S", "B", 0, "glyphix.ini"), 2u);
    ASSERT_TRUE(WritePrivateProfileStringA("S", "B", "5", "glyphix.ini"));
    EXPECT_EQ(fileBytes("glyphix.ini"), "[S]\r\nA=1\0tail\r\n\0junk\0\r\nB=5\r\n"s);
}

TEST_F(ProfileFolder, AOneMegabyteLineIsCutToTheBufferAndKept) {
    const std::string longValue(1 << 20, 'a');
    const std::string noise(1 << 20, 'n');
    // The noise is one line without an equals sign between the section header and K, so the reader
    // has to get across it to find both keys.
    putFile("glyphix.ini", "[S]\r\n" + noise + "\r\nK=" + longValue + "\r\nL=2\r\n");

    char buffer[512];
    // 512 bytes hold 511 characters and the closing zero; the result does not count the zero.
    EXPECT_EQ(GetPrivateProfileStringA("S", "K", "", buffer, sizeof buffer, "glyphix.ini"), 511u);
    EXPECT_EQ(std::string(buffer), std::string(511, 'a'));
    EXPECT_EQ(GetPrivateProfileIntA("S", "L", 0, "glyphix.ini"), 2u);

    ASSERT_TRUE(WritePrivateProfileStringA("S", "L", "3", "glyphix.ini"));
    EXPECT_EQ(fileBytes("glyphix.ini"), "[S]\r\n" + noise + "\r\nK=" + longValue + "\r\nL=3\r\n");
}

TEST_F(ProfileFolder, AHundredMegabyteFileReadsAndWrites) {
    std::string text = "[GLYPHIX]\r\nVIEW=1\r\n[BIG]\r\n";
    const std::string filler(1000, 'x');
    // The loop passes 100 MiB by less than one line, so 101 MiB has room for the last section too
    // and the text is not moved while it grows.
    text.reserve(101 << 20);
    // A line takes between 1005 and 1010 bytes, which makes nearly 104000 keys; K100000, read
    // below, is therefore near the end of the big section.
    for (int i = 0; text.size() < (100u << 20); ++i)
        text += "K" + std::to_string(i) + "=" + filler + "\r\n";
    text += "[LAST]\r\nK=42\r\n";
    putFile("glyphix.ini", text);

    EXPECT_EQ(GetPrivateProfileIntA("LAST", "K", 0, "glyphix.ini"), 42u);
    EXPECT_EQ(readString("BIG", "K100000", ""), filler);
    ASSERT_TRUE(WritePrivateProfileStringA("GLYPHIX", "VIEW", "9", "glyphix.ini"));
    // Five characters after the start of "VIEW=1" stands its digit. The new value is as long as
    // the old one, so nothing behind it may shift.
    text[text.find("VIEW=1") + 5] = '9';
    // The texts are compared outside the macro, since EXPECT_EQ would print two strings of 100 MB
    // on a failure.
    EXPECT_TRUE(fileBytes("glyphix.ini") == text) << "the write changed more than one byte";
    EXPECT_EQ(GetPrivateProfileIntA("GLYPHIX", "VIEW", 0, "glyphix.ini"), 9u);
}

struct NotAFileCase {
    const char* what;
    // Returns 0 on success, as mkdir and mkfifo do; the test stops otherwise, because with nothing
    // at the path a write would simply create a file.
    int (*make)(const char* path);
};

int makeFolder(const char* path) {
    return mkdir(path, 0700);
}
int makeFifo(const char* path) {
    return mkfifo(path, 0600);
}

class NotAFile : public ProfileFolder, public ::testing::WithParamInterface<NotAFileCase> {};

// A FIFO must not block the call (no writer will ever come).
TEST_P(NotAFile, ReadsAsMissingAndIsNotReplaced) {
    const NotAFileCase& c = GetParam();
    ASSERT_EQ(c.make(pathOf("glyphix.ini").c_str()), 0);
    EXPECT_EQ(readString("S", "K", "d"), "d") << c.what;
    EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "v", "glyphix.ini")) << c.what;
    struct stat info;
    // lstat looks at the name itself, so a regular file put in place of the folder or FIFO would
    // show here.
    ASSERT_EQ(lstat(pathOf("glyphix.ini").c_str(), &info), 0);
    EXPECT_FALSE(S_ISREG(info.st_mode)) << c.what;
}

const NotAFileCase kNotAFileCases[] = {
    {"folder", makeFolder},
    {"FIFO", makeFifo},
};

INSTANTIATE_TEST_SUITE_P(Profile, NotAFile, ::testing::ValuesIn(kNotAFileCases),
                         NamedBy<&NotAFileCase::what>{});

} // namespace
