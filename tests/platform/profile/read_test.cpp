// What the readers return for the texts a profile file can hold.
#include "platform/win32.h"
#include "profile_fixture.h"
#include "tests/case_name.h"

namespace {

using namespace std::literals;

struct StringCase {
    const char* what;
    // A view, so that a case with NUL bytes can carry its full length through the sv suffix; a
    // plain literal ends at its first NUL.
    std::string_view file;
    const char* section;
    const char* key;
    const char* expected;
};

class StringReads : public ProfileFolder, public ::testing::WithParamInterface<StringCase> {};

TEST_P(StringReads, GiveTheVisibleValueOrTheDefault) {
    const StringCase& c = GetParam();
    putFile("glyphix.ini", std::string(c.file));
    // The default differs from each value in the files, so an empty value, which gives "", cannot
    // be taken for a missing key.
    EXPECT_EQ(readString(c.section, c.key, "DEF"), c.expected) << c.what;
}

// The first match decides, even if it is of no use: in "[S]\nK\nK=v\n" the bare K is found first
// and gives the default, and a key in a second [S] is not looked for. Blanks go before quotes, so
// Ctrl-Z, which counts as a blank, vanishes outside the quotes but stays inside. A surrogate pair
// has no code page 932 form and gives one question mark for each of its two units. In two-byte
// characters the second byte is not a bracket or letter of its own: 83 41 and 83 61 are different
// names although 41 and 61 are "A" and "a".
const StringCase kStringCases[] = {
    {"plain", "[S]\r\nK=v\r\n", "S", "K", "v"},
    {"LF line ends", "[S]\nK=v\nL=w\n", "S", "L", "w"},
    {"CR LF line ends", "[S]\r\nK=v\r\nL=w\r\n", "S", "L", "w"},
    {"no line end at the end", "[S]\nK=last", "S", "K", "last"},
    {"section name in other case", "[GlyPhix]\nK=v\n", "GLYPHIX", "K", "v"},
    {"key name in other case", "[S]\nOptionA1=v\n", "S", "OPTIONA1", "v"},
    {"blanks around names", "  [ S ]  \n \t K \t= v\n", "S", "K", "v"},
    {"blanks around the asked names", "[S]\nK=v\n", " S ", " K\t", "v"},
    {"blanks around the value", "[S]\nK=  a b \t\r\n", "S", "K", "a b"},
    {"value after the first equals sign", "[S]\nK=a=b\n", "S", "K", "a=b"},
    {"double quotes removed", "[S]\nK=\" a \"\n", "S", "K", " a "},
    {"single quotes removed", "[S]\nK='x'\n", "S", "K", "x"},
    {"only one pair of quotes removed", "[S]\nK=\"\"x\"\"\n", "S", "K", "\"x\""},
    {"unmatched quotes kept", "[S]\nK=\"x'\n", "S", "K", "\"x'"},
    {"lone quote kept", "[S]\nK=\"\n", "S", "K", "\""},
    {"empty value", "[S]\nK=\n", "S", "K", ""},
    {"comment line is no key", "[S]\n;K=c\nK=v\n", "S", "K", "v"},
    {"indented comment", "[S]\n  ;K=c\n", "S", "K", "DEF"},
    {"first duplicate key wins", "[S]\nK=1\nK=2\n", "S", "K", "1"},
    {"first duplicate section wins", "[S]\nA=1\n[S]\nA=2\nB=3\n", "S", "B", "DEF"},
    {"key of another section", "[S]\nA=1\n[T]\nK=2\n", "S", "K", "DEF"},
    {"missing section", "[S]\nK=v\n", "T", "K", "DEF"},
    {"missing key", "[S]\nK=v\n", "S", "L", "DEF"},
    {"key before any section", "K=v\n[S]\n", "S", "K", "DEF"},
    {"a line of the name alone is the key without a value", "[S]\nK\nK=v\n", "S", "K", "DEF"},
    {"text after the closing bracket", "[S] tail\nK=v\n", "S", "K", "v"},
    {"unclosed bracket starts no section", "[S\nK=v\n", "S", "K", "DEF"},
    {"keys after an unclosed bracket stay in the section before", "[S]\n[T\nK=v\n", "S", "K", "v"},
    {"name is compared whole", "[S]\nKEY=v\n", "S", "KE", "DEF"},
    {"bytes above 127 match exactly", "[\x82\xa0]\nK=\x82\xa0\n", "\x82\xa0", "K", "\x82\xa0"},
    {"value cut at a NUL byte", "[S]\nK=ab\0cd\n"sv, "S", "K", "ab"},
    {"a name ends at a NUL byte", "[S]\nK\0x=v\n"sv, "S", "K", "v"},
    {"a blank asked section finds no \"[]\"", "[]\nK=v\n", " ", "K", "DEF"},
    {"UTF-8 byte-order mark before the first section", "\xEF\xBB\xBF[S]\r\nK=v\r\n", "S", "K", "v"},
    {"UTF-16 LE", "\xFF\xFE[\0S\0]\0\r\0\n\0K\0=\0v\0"sv, "S", "K", "v"},
    {"UTF-16 BE", "\xFE\xFF\0[\0S\0]\0\r\0\n\0K\0=\0v"sv, "S", "K", "v"},
    {"UTF-16 text comes back in code page 932",
     "\xFF\xFE[\0\xBE\x30]\0\n\0K\0=\0\x61\x8C\x3C\xD8\x00\xDE"sv, "\x83\x5D", "K", "\x8F\xDB??"},
    {"UTF-8 text comes back in code page 932", "\xEF\xBB\xBF[S]\nK=\xE8\xB1\xA1\n", "S", "K",
     "\x8F\xDB"},
    {"lines ended by CR alone", "[S]\rA=1\rK=v\r", "S", "K", "v"},
    {"CR CR LF line ends", "[S]\r\r\nK=v\r\r\n", "S", "K", "v"},
    {"a section name runs to the last bracket", "[GLYPHIX]]\nK=v\n", "GLYPHIX]", "K", "v"},
    {"so [GLYPHIX]] is not GLYPHIX", "[GLYPHIX]]\nK=v\n", "GLYPHIX", "K", "DEF"},
    {"a second byte of \"]\" is part of its character", "[\x83\x5D]\nK=v\n", "\x83\x5D", "K", "v"},
    {"a second byte that is a letter is not folded", "[\x83\x41]\nK=v\n", "\x83\x61", "K", "DEF"},
    {"Ctrl-Z before a key is a blank", "[GLYPHIX]\r\n\x1ASIZE=5\r\n", "GLYPHIX", "SIZE", "5"},
    {"Ctrl-Z around names and a quoted value", "\x1A[\x1AS\x1A]\r\nK\x1A=\x1A\"v\x1A\"\x1A\r\n",
     "S", "K", "v\x1A"},
    {"Ctrl-Z inside a name is part of it", "[S]\r\nK\x1AL=v\r\n", "S", "KL", "DEF"},
};

INSTANTIATE_TEST_SUITE_P(Profile, StringReads, ::testing::ValuesIn(kStringCases),
                         NamedBy<&StringCase::what>{});

struct IntCase {
    const char* value;
    int expected;
};

class IntReads : public ProfileFolder, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntReads, TakeSignAndDigitsModulo2To32) {
    const IntCase& c = GetParam();
    // The value goes into the file as it is, with its quotes and blanks, so the cases cover the
    // trimming as well as the number.
    putFile("glyphix.ini", std::string("[GLYPHIX]\r\nN=") + c.value + "\r\n");
    // The call returns an unsigned number; the cast brings 4294967292 back to -4. The default 77
    // is no case's number, so it shows that the value counted as empty.
    EXPECT_EQ(static_cast<INT>(GetPrivateProfileIntA("GLYPHIX", "N", 77, "glyphix.ini")),
              c.expected)
        << "value \"" << c.value << "\"";
}

// The value as a test name, its signs, quotes and blanks spelled out
// ("-0x10" -> "value_minus_0x10").
std::string valueName(const ::testing::TestParamInfo<IntCase>& info) {
    // A parameterized suite needs a different name for each case, and the signs and quotes are all
    // that sets "0x10" apart from "-0x10" or gives "-" a name. The spaces around the words keep
    // them separate from the digits.
    std::string spelled = "value ";
    for (const char* c = info.param.value; *c != '\0'; ++c) {
        switch (*c) {
        case '-':
            spelled += " minus ";
            break;
        case '+':
            spelled += " plus ";
            break;
        case '"':
            spelled += " quote ";
            break;
        case ' ':
            spelled += " blank ";
            break;
        default:
            spelled += *c;
        }
    }
    // An empty value would add nothing to the prefix, so it gets a word of its own.
    return caseName(*info.param.value == '\0' ? "value empty" : spelled);
}

// Numbers wrap at 2 to the 32nd: 4294967297 gives 1, and 0x100000007 gives 7. For 29 nines, 10 to
// the 29th leaves 2684354560; one less, read as signed, is -1610612737. An empty text, quoted or
// not, gives the default, but a text without digits gives 0. One sign is taken, so "+-3" is 0, and
// the hex prefix needs a small x. The smallest int is written as a subtraction because 2147483648
// does not fit an int.
const IntCase kIntCases[] = {
    {"55", 55},
    {"4294967292", -4},
    {"-4", -4},
    {"+7", 7},
    {"  12abc", 12},
    {"12abc", 12},
    {"x", 0},
    {"-", 0},
    {"+-3", 0},
    {"", 77},
    {"\"\"", 77},
    {"\"42\"", 42},
    {"4294967296", 0},
    {"4294967297", 1},
    {"2147483648", -2147483647 - 1},
    {"-2147483649", 2147483647},
    {"99999999999999999999999999999999", -1610612737}, // the first 29 digits
    {"0x10", 16},
    {"1 2", 1},
    {"\"  9 \"", 9},
    {"-0x10", -16},
    {"0X10", 0},
    {"0xFFFFFFFF", -1},
    {"0x100000007", 7},
    {"00000000000000000000000000007", 7},  // 29 characters: all read
    {"000000000000000000000000000007", 0}, // 30: the 7 is cut off
};

// These cases have no description to be named by, so their names are made from the value.
INSTANTIATE_TEST_SUITE_P(Profile, IntReads, ::testing::ValuesIn(kIntCases), valueName);

TEST_F(ProfileFolder, MissingFileSectionOrKeyGiveTheDefaultAndCreateNothing) {
    // A negative default must come through the unsigned result unchanged.
    EXPECT_EQ(static_cast<INT>(GetPrivateProfileIntA("GLYPHIX", "SCREEN_L", -9, "glyphix.ini")),
              -9);
    EXPECT_EQ(readString("GLYPHIX", "OPTIONA1", "ZAHYO-END"), "ZAHYO-END");
    EXPECT_FALSE(exists("glyphix.ini"));
    // Now the file exists, but the first read lacks the section and the second the key; the bytes
    // are compared afterwards to show that neither was added.
    putFile("glyphix.ini", "[GLYPHIX]\r\nA=1\r\n");
    EXPECT_EQ(GetPrivateProfileIntA("OTHER", "A", 5, "glyphix.ini"), 5u);
    EXPECT_EQ(GetPrivateProfileIntA("GLYPHIX", "B", 6, "glyphix.ini"), 6u);
    EXPECT_EQ(fileBytes("glyphix.ini"), "[GLYPHIX]\r\nA=1\r\n");
}

} // namespace
