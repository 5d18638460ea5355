// How GetPrivateProfileStringA fills the caller's buffer: never past its
// size, always terminated, with Windows' results for cut texts and lists.
#include "platform/win32.h"
#include "profile_fixture.h"
#include "tests/case_name.h"

#include <cstring>

namespace {

// The size is what the call is told; the real buffer has 64 bytes in each case, so no size here
// may be larger. The expected result leaves out the closing zeros, which the expected bytes do
// include.
struct BufferCase {
    const char* what;
    const char* section; // nullptr: list the sections
    const char* key;     // nullptr: list the keys
    const char* fallback;
    DWORD size;
    DWORD expectedResult;
    std::string expectedBytes; // the first expectedBytes.size() bytes of the buffer
};

// The last section has an empty name and must not appear in the section list: A and BB with their
// zeros make the 5 bytes that the "section list" case expects.
const char kFile[] = "[A]\r\nONE=abcdef\r\nTWO=xy\r\n[BB]\r\nK=1\r\n[]\r\n";

class Buffers : public ProfileFolder, public ::testing::WithParamInterface<BufferCase> {};

TEST_P(Buffers, HoldTheTextCutToTheirSize) {
    const BufferCase& c = GetParam();
    putFile("glyphix.ini", kFile);
    char buffer[64];
    // The filler makes a byte that the call wrote differ from one it left alone.
    std::memset(buffer, '#', sizeof buffer);
    DWORD result =
        GetPrivateProfileStringA(c.section, c.key, c.fallback, buffer, c.size, "glyphix.ini");
    EXPECT_EQ(result, c.expectedResult) << c.what;
    EXPECT_EQ(std::string(buffer, c.expectedBytes.size()), c.expectedBytes) << c.what;
    // With size 0 this covers the whole buffer, and the empty expected bytes above compare
    // nothing.
    for (DWORD i = c.size; i < sizeof buffer; ++i)
        ASSERT_EQ(buffer[i], '#') << c.what << ": byte " << i << " written past the size";
}

using namespace std::literals;

// A cut value returns size - 1, a cut list size - 2, as a list ends in two zeros. "ONE\0TWO\0" cut
// to size 7 keeps the five bytes "ONE\0T". The list of BB needs exactly 3 bytes, "K\0\0", and
// would count 2, yet the result is 1, the same as for a cut list.
const BufferCase kBufferCases[] = {
    {"value fits", "A", "ONE", "", 7, 6, "abcdef\0"s},
    {"value cut to size - 1", "A", "ONE", "", 4, 3, "abc\0"s},
    {"size 1 gives an empty text", "A", "ONE", "", 1, 0, "\0"s},
    {"size 0 writes nothing", "A", "ONE", "", 0, 0, ""},
    {"default cut too", "A", "NONE", "defaulttext", 5, 4, "defa\0"s},
    {"default loses trailing blanks", "A", "NONE", "d  \t", 10, 1, "d\0"s},
    {"null default is empty", "A", "NONE", nullptr, 10, 0, "\0"s},
    {"section list", nullptr, "ONE", "", 20, 5, "A\0BB\0\0"s},
    {"section list cut", nullptr, "ONE", "", 5, 3, "A\0B\0\0"s},
    {"section list cut to the first name", nullptr, "ONE", "", 4, 2, "A\0\0\0"s},
    {"section list of size 2", nullptr, "ONE", "", 2, 0, "\0\0"s},
    {"key list", "a", nullptr, "", 20, 8, "ONE\0TWO\0\0"s},
    {"key list cut", "A", nullptr, "", 7, 5, "ONE\0T\0\0"s},
    {"key list cut after a whole name", "A", nullptr, "", 5, 3, "ONE\0\0"s},
    {"key list filling the buffer counts as cut", "BB", nullptr, "", 3, 1, "K\0\0"s},
    {"key list of a missing section gives the default", "Z", nullptr, "dflt", 20, 4, "dflt\0"s},
};

INSTANTIATE_TEST_SUITE_P(Profile, Buffers, ::testing::ValuesIn(kBufferCases),
                         NamedBy<&BufferCase::what>{});

TEST_F(ProfileFolder, ANullBufferIsLeftAlone) {
    putFile("glyphix.ini", kFile);
    // The size of 100 promises room that is not there; both a value and a list must return 0
    // without writing.
    EXPECT_EQ(GetPrivateProfileStringA("A", "ONE", "", nullptr, 100, "glyphix.ini"), 0u);
    EXPECT_EQ(GetPrivateProfileStringA(nullptr, nullptr, "", nullptr, 100, "glyphix.ini"), 0u);
}

TEST_F(ProfileFolder, ListsOfAMissingFileAreEmpty) {
    // Filled with letters so that the two zeros checked below must come from the call. The default
    // "d" is not used here, unlike for the key list of a missing section.
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(GetPrivateProfileStringA(nullptr, nullptr, "d", buffer, 8, "glyphix.ini"), 0u);
    EXPECT_EQ(std::string(buffer, 2), "\0\0"s);
}

} // namespace
