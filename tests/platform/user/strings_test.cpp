/*
 * Checks how string table texts reach a caller's buffer, how numbers and texts are formatted, and
 * which picture an icon handle keeps. The string tests share a fixture that registers one small
 * table before each test, while the format tests need no setup. Buffers are prefilled, so that a
 * byte written past a limit, or a terminator left out, shows up. The icon test swaps the
 * registered table between two loads and clears it at the end, because a registration outlasts the
 * test that made it.
 */
#include "platform/user/picture_resources.h"
#include "platform/user/string_resources.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

const StringResource testTable[] = {
    {1001, "glyphix.ini"}, {1020, "HABA"}, {2000, "\xe5\xb9\x85"}, // a three-byte UTF-8 character
};

class LoadString : public ::testing::Test {
  protected:
    // The count is written out, so an entry added to the table needs it raised as well.
    void SetUp() override { setStringResources(testTable, 3); }
    HINSTANCE module = GetModuleHandleA(nullptr);
};

TEST_F(LoadString, CopiesTextCutToCapacity) {
    struct Case {
        UINT id;
        int capacity;
        const char* expected;
    };
    // The capacity includes the terminator: the 11 characters of "glyphix.ini" fit whole in 12
    // bytes and lose their last one in 11. The cut goes by bytes, not characters, so capacity 3
    // keeps two of the three bytes of text 2000.
    const Case cases[] = {
        {1001, 13, "glyphix.ini"},
        {1001, 12, "glyphix.ini"},
        {1001, 11, "glyphix.in"},
        {1020, 10, "HABA"},
        {1020, 1, ""},
        {2000, 3, "\xe5\xb9"},
    };
    for (const Case& c : cases) {
        // The check at buffer[c.capacity] needs every capacity to stay below this size.
        char buffer[32];
        std::memset(buffer, '#', sizeof buffer);
        int count = LoadStringA(module, c.id, buffer, c.capacity);
        EXPECT_STREQ(buffer, c.expected) << c.id << " into " << c.capacity;
        EXPECT_EQ(count, static_cast<int>(std::strlen(c.expected)));
        EXPECT_EQ(buffer[c.capacity], '#') << "wrote past the capacity";
    }
}

TEST_F(LoadString, MissingIdGivesEmptyText) {
    char buffer[8] = "stale";
    // 1999 lies between two ids of the table, so a neighbour's text would show up here.
    EXPECT_EQ(LoadStringA(module, 1999, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(LoadString, NoBufferOrNoRoomWritesNothing) {
    char buffer[4] = "abc";
    // Without room not even a terminator is written, unlike for a missing id, which empties the
    // buffer.
    EXPECT_EQ(LoadStringA(module, 1020, buffer, 0), 0);
    EXPECT_EQ(LoadStringA(module, 1020, buffer, -5), 0);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(LoadStringA(module, 1020, nullptr, 10), 0);
}

TEST(FormatText, NumbersAndFields) {
    struct Case {
        const char* format;
        int value;
        const char* expected;
    };
    // %u and %lu read 32 bits, so -4 becomes 4294967296 - 4. The h prefix keeps the low 16 bits:
    // 65535 turns into -1 and 65541 into 5. Zero padding does not apply to %c, an unknown
    // conversion prints its letter, and a lone % at the end vanishes.
    const Case cases[] = {
        {"%u", -4, "4294967292"},
        {"%u", 0, "0"},
        {"%u", INT_MAX, "2147483647"},
        {"%d", INT_MIN, "-2147483648"},
        {"%i", -12, "-12"},
        {"ZAHYO%u", 52, "ZAHYO52"},
        {"[%5d]", -42, "[  -42]"},
        {"[%-5d]", 42, "[42   ]"},
        {"[%05d]", -42, "[-0042]"},
        {"[%.3d]", 7, "[007]"},
        {"[%.0d]", 0, "[]"},
        {"%x %X", 0xBEEF, "beef BEEF"},
        {"%#x", 255, "0xff"},
        {"%lu", -1, "4294967295"},
        {"%hd", 65535, "-1"},
        {"%hu", 65536 + 5, "5"},
        {"%c", 'A', "A"},
        {"[%03c]", 'A', "[  A]"},
        {"100%%", 0, "100%"},
        {"%q", 0, "q"},
        {"end%", 0, "end"},
    };
    for (const Case& c : cases) {
        char buffer[64];
        // Every case passes its value twice, for the formats with two conversions.
        int count = wsprintfA(buffer, c.format, c.value, c.value);
        EXPECT_STREQ(buffer, c.expected) << c.format;
        EXPECT_EQ(count, static_cast<int>(std::strlen(c.expected))) << c.format;
    }
}

TEST(FormatText, Texts) {
    struct Case {
        const char* format;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"%s", "MOJI ZAHYO", "MOJI ZAHYO"}, {"<%s>", "", "<>"},
        {"[%6s]", "ab", "[    ab]"},        {"[%-6s]", "ab", "[ab    ]"},
        {"[%.2s]", "abcdef", "[ab]"},       {"%s", nullptr, "(null)"},
        {"[%05s]", "ab", "[   ab]"},
    };
    for (const Case& c : cases) {
        char buffer[64];
        int count = wsprintfA(buffer, c.format, c.text);
        EXPECT_STREQ(buffer, c.expected) << c.format;
        EXPECT_EQ(count, static_cast<int>(std::strlen(c.expected))) << c.format;
    }
}

TEST(FormatText, OutputStopsAt1024Bytes) {
    std::string longText(3000, 'x');
    char buffer[1100];
    std::memset(buffer, '#', sizeof buffer);
    // 1023 characters and the terminator fill 1024 bytes, so buffer[1024] is the first byte that
    // must stay '#'.
    EXPECT_EQ(wsprintfA(buffer, "%s%s", longText.c_str(), "tail"), 1023);
    EXPECT_EQ(std::strlen(buffer), 1023u);
    EXPECT_EQ(buffer[1024], '#');

    std::memset(buffer, '#', sizeof buffer);
    // The width does not fit a 32-bit int; it still has to end as padding up to the limit.
    EXPECT_EQ(wsprintfA(buffer, "%99999999999d|", 1), 1023);
    EXPECT_EQ(buffer[1024], '#');
}

TEST(FormatText, NullFormatGivesEmptyText) {
    char buffer[4] = "abc";
    EXPECT_EQ(wsprintfA(buffer, nullptr), 0);
    EXPECT_STREQ(buffer, "");
}

} // namespace

namespace {

const char* const dotRows[1] = {"#"};
const PictureColour dotPalette[1] = {{'#', 0xFFFF0000u}};
// This icon is found by name, the later one by number, so both ways of lookup are covered.
const PictureResource firstIcons[1] = {{"FIRST", 0, 1, 1, 0, 0, dotRows, dotPalette, 1}};
const PictureResource laterIcons[1] = {{nullptr, 100, 1, 1, 0, 0, dotRows, dotPalette, 1}};

// An icon loaded once stays what it was, as a loaded module's resources do,
// when the program registers another table after it (as the editor's start
// registers the viewer's tables again).
TEST(LoadIcon, AnIconStaysItsPictureWhateverIsRegisteredLater) {
    HINSTANCE module = GetModuleHandleA(nullptr);
    setIconResources(firstIcons, 1);
    HICON first = LoadIconA(module, "first");
    ASSERT_EQ(userIconPicture(first), &firstIcons[0]);
    setIconResources(laterIcons, 1);
    // A lookup sees the table registered last, so the name that was found before in other letter
    // case is gone.
    EXPECT_EQ(LoadIconA(module, "FIRST"), nullptr);
    EXPECT_EQ(userIconPicture(LoadIconA(module, MAKEINTRESOURCEA(100))), &laterIcons[0]);
    EXPECT_EQ(userIconPicture(first), &firstIcons[0]);
    // Icon and cursor handles are told apart, even when one is cast to the other.
    EXPECT_EQ(userCursorPicture(reinterpret_cast<HCURSOR>(first)), nullptr);
    setIconResources(nullptr, 0);
}

} // namespace
