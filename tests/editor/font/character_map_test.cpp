// The glyphs of characters beyond U+FFFF from a font's character map: a
// small table of the font file's layout, and tables broken as a damaged
// font file could hold them, which give no glyph and read nothing beyond
// their bytes.
#include "editor/font/character_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void put16(Bytes& bytes, uint32_t value) {
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    bytes.push_back(static_cast<uint8_t>(value));
}

void put32(Bytes& bytes, uint32_t value) {
    put16(bytes, value >> 16);
    put16(bytes, value & 0xFFFF);
}

struct Group {
    uint32_t first, last, glyph;
};

// A 'cmap' table of one encoding record (platform, encoding) and its
// segmented coverage subtable; `groupsSaid` is the count the subtable gives.
Bytes characterMap(uint32_t platform, uint32_t encoding, const std::vector<Group>& groups,
                   uint32_t groupsSaid, uint32_t format = 12) {
    Bytes table;
    put16(table, 0); // version
    put16(table, 1); // one encoding record
    put16(table, platform);
    put16(table, encoding);
    put32(table, 12); // the subtable follows the record
    put16(table, format);
    put16(table, 0);
    put32(table, static_cast<uint32_t>(16 + 12 * groups.size()));
    put32(table, 0); // language
    put32(table, groupsSaid);
    for (const Group& g : groups) {
        put32(table, g.first);
        put32(table, g.last);
        put32(table, g.glyph);
    }
    return table;
}

const std::vector<Group> groups = {
    {0x41, 0x5A, 36},        // A to Z, in the font's first plane too
    {0x20000, 0x2000F, 500}, // the start of the ideographs' extension B
    {0x2A6D6, 0x2A6D6, 900},
};

TEST(CharacterMap, FindsTheGlyphOfAGroupsCharacters) {
    struct Case {
        const char* what;
        char32_t character;
        uint32_t glyph;
    };
    const Case cases[] = {
        {"a group's first character", 0x20000, 500},
        {"within the group", 0x2000B, 511},
        {"a group's last character", 0x2000F, 515},
        {"just after a group", 0x20010, 0},
        {"between groups", 0x21000, 0},
        {"a group of one", 0x2A6D6, 900},
        {"beyond every group", 0x10FFFF, 0},
        {"before every group", 0x10, 0},
    };
    Bytes table = characterMap(3, 10, groups, 3);
    for (const Case& c : cases) {
        EXPECT_EQ(glyphOfCharacter(table, c.character), c.glyph) << c.what;
    }
}

TEST(CharacterMap, AnotherOrABrokenTableGivesNoGlyph) {
    Bytes cut = characterMap(3, 10, groups, 3);
    cut.resize(cut.size() - 5); // the last group cut off
    Bytes bare = characterMap(3, 10, groups, 3);
    bare.resize(3);
    struct Case {
        const char* what;
        Bytes table;
        char32_t character;
        uint32_t glyph;
    };
    const Case cases[] = {
        {"the Unicode platform's full repertoire", characterMap(0, 4, groups, 3), 0x2000B, 511},
        {"Windows' encoding of the first plane alone", characterMap(3, 1, groups, 3), 0x2000B, 0},
        {"a subtable of another format", characterMap(3, 10, groups, 3, 4), 0x2000B, 0},
        {"more groups said than the table holds", characterMap(3, 10, groups, 0xFFFFFFFF), 0x2000B,
         0},
        {"the last group cut off", cut, 0x2A6D6, 0},
        {"a table shorter than its header", bare, 0x2000B, 0},
        {"no table at all", Bytes{}, 0x2000B, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(glyphOfCharacter(c.table, c.character), c.glyph) << c.what;
    }
}

} // namespace
