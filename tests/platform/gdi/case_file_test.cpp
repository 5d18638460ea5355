// The reference-case reader: what it takes from a well-formed case, and the
// line it names for malformed ones.
#include "tools/gdi-cases/case_file.h"

#include <gtest/gtest.h>

namespace {

const char* const wellFormed = "# comment\n"
                               "\n"
                               "case blit_and_region_2\n"
                               "size 3 2\n"
                               "fill 00ff7f\n"
                               "source 5 4\n"
                               "blit -1 0 3 2 4 -2\n"
                               "region a0b1c2 2 3 0 0 0 -7 3 3 0\n"
                               "legend # 000000\n"
                               "legend . 00ff7f\n"
                               "expect\n"
                               "#.#\n"
                               "...\n"
                               "end\n";

// The sizes are asserted before any indexing, so a short result ends the test instead of reading
// past a vector.
TEST(CaseFile, ReadsEveryPartOfACase) {
    std::vector<GdiCase> cases;
    std::string error;
    ASSERT_TRUE(parseCaseText(wellFormed, cases, error)) << error;
    ASSERT_EQ(cases.size(), 1u);
    const GdiCase& c = cases[0];
    EXPECT_EQ(c.name, "blit_and_region_2");
    EXPECT_EQ(c.width, 3);
    EXPECT_EQ(c.height, 2);
    EXPECT_EQ(c.fill, 0x00ff7fu);
    EXPECT_TRUE(c.hasSource);
    EXPECT_EQ(c.sourceWidth, 5);
    ASSERT_EQ(c.ops.size(), 2u);
    EXPECT_EQ(c.ops[0].values, (std::vector<int32_t>{-1, 0, 3, 2, 4, -2}));
    EXPECT_EQ(c.ops[1].colour, 0xa0b1c2u);
    // The region line gives a colour, the number of contours, one count per contour and then the
    // coordinates: 2 contours of 3 and 0 points leave 3 pairs, six values.
    EXPECT_EQ(c.ops[1].counts, (std::vector<int32_t>{3, 0}));
    EXPECT_EQ(c.ops[1].values, (std::vector<int32_t>{0, 0, -7, 3, 3, 0}));
    ASSERT_EQ(c.legend.size(), 2u);
    EXPECT_EQ(c.legend[0].symbol, '#');
    EXPECT_EQ(c.expect, (std::vector<std::string>{"#.#", "..."}));
}

TEST(CaseFile, NamesTheLineOfEveryMalformedPart) {
    struct Bad {
        std::string replace, with;
        int line;
    } bad[] = {
        {"case blit_and_region_2", "case bad-name", 3},
        {"size 3 2", "size 0 2", 4},
        {"size 3 2", "size 3 99999", 4},
        {"fill 00ff7f", "fill 00FF7F", 5},
        {"source 5 4", "source 5", 6},
        {"blit -1 0 3 2 4 -2", "blit -1 0 3 2 4", 7},
        {"blit -1 0 3 2 4 -2", "blit -1 0 3 2 4 99999999999", 7},
        {"region a0b1c2 2 3 0", "region a0b1c2 2 4 0", 8}, // counts and points disagree
        {"region a0b1c2 2 3 0", "region a0b1c2 -1 3 0", 8},
        {"region a0b1c2 2 3 0", "region a0b1c2 9 3 0", 8},
        {"legend . 00ff7f", "legend # 00ff7f", 10}, // a character used twice
        {"legend . 00ff7f", "legend .. 00ff7f", 10},
        {"expect\n", "expected\n", 11},
        {"#.#\n", "#.\n", 12},
        {"...\nend\n", "...\n", 13},
        {"...\nend\n", "...\n...\nend\n", 14},
    };
    for (const Bad& b : bad) {
        std::string text = wellFormed;
        size_t at = text.find(b.replace);
        ASSERT_NE(at, std::string::npos) << b.replace;
        text.replace(at, b.replace.size(), b.with);
        std::vector<GdiCase> cases;
        std::string error;
        EXPECT_FALSE(parseCaseText(text, cases, error)) << b.with;
        EXPECT_EQ(error.rfind("line " + std::to_string(b.line) + ":", 0), 0u)
            << b.with << " -> " << error;
    }
}

TEST(CaseFile, BlitNeedsASourceBitmap) {
    std::string text = wellFormed;
    // The 11 characters are the whole line with its newline, so no blank line stays behind.
    text.erase(text.find("source 5 4\n"), 11);
    std::vector<GdiCase> cases;
    std::string error;
    EXPECT_FALSE(parseCaseText(text, cases, error));
    EXPECT_NE(error.find("source"), std::string::npos) << error;
}

} // namespace
