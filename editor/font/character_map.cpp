/*
 * Looks a character up in the raw bytes of a font's 'cmap' table. The encoding records are walked
 * in order, and each one that covers all of Unicode has its subtable searched by halving until a
 * glyph is found. Reads go through a bounds-checked reader, so a short or broken table ends in
 * glyph 0.
 */
#include "editor/font/character_map.h"

namespace {

// Big-endian numbers at an offset, 0 beyond the table's end.
class TableBytes {
  public:
    explicit TableBytes(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    bool holds(uint64_t offset, uint64_t size) const {
        // The size is compared with what is left after the offset, because offset + size could
        // wrap round. In 10 bytes, offset 8 leaves 2, so 4 bytes there are refused.
        return offset <= bytes_.size() && size <= bytes_.size() - offset;
    }
    uint32_t number16(uint64_t offset) const { return number(offset, 2); }
    uint32_t number32(uint64_t offset) const { return number(offset, 4); }

  private:
    uint32_t number(uint64_t offset, int size) const {
        if (!holds(offset, static_cast<uint64_t>(size))) {
            return 0;
        }
        uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            value = value << 8 | bytes_[offset + static_cast<uint64_t>(i)];
        }
        return value;
    }

    // A reference, so the bytes must outlive the reader.
    const std::vector<uint8_t>& bytes_;
};

constexpr uint64_t headerSize = 4;
constexpr uint64_t encodingRecordSize = 8;
constexpr uint64_t coverageHeaderSize = 16;
constexpr uint64_t groupSize = 12;

// The subtables that map all of Unicode: Windows' UCS-4 encoding, and the
// Unicode platform's full repertoire.
bool mapsAllOfUnicode(uint32_t platform, uint32_t encoding) {
    return (platform == 3 && encoding == 10) || (platform == 0 && (encoding == 4 || encoding == 6));
}

// The glyph in a segmented coverage subtable at `at`: groups of
// consecutive characters given consecutive glyphs, in ascending order.
uint32_t glyphInCoverage(const TableBytes& table, uint64_t at, char32_t character) {
    if (table.number16(at) != 12 || !table.holds(at, coverageHeaderSize)) {
        return 0;
    }
    uint64_t groups = table.number32(at + 12);
    // A 32-bit count times 12 fits in 64 bits, so the product cannot wrap. With this check passed,
    // the reads in the search stay inside the table.
    if (!table.holds(at + coverageHeaderSize, groups * groupSize)) {
        return 0;
    }
    uint64_t low = 0;
    uint64_t high = groups;
    while (low < high) {
        // The range shrinks on every pass, so even groups out of order end the search, though a
        // character may then be missed.
        uint64_t middle = low + (high - low) / 2;
        uint64_t group = at + coverageHeaderSize + middle * groupSize;
        uint32_t first = table.number32(group);
        uint32_t last = table.number32(group + 4);
        if (character < first) {
            high = middle;
        } else if (character > last) {
            low = middle + 1;
        } else {
            // A group from 0x20000 whose first glyph is 500 gives 503 for 0x20003.
            return table.number32(group + 8) + (character - first);
        }
    }
    return 0;
}

} // namespace

uint32_t glyphOfCharacter(const std::vector<uint8_t>& cmap, char32_t character) {
    TableBytes table(cmap);
    uint64_t subtables = table.number16(2);
    for (uint64_t k = 0; k < subtables; ++k) {
        uint64_t record = headerSize + k * encodingRecordSize;
        if (!table.holds(record, encodingRecordSize)) {
            return 0;
        }
        if (mapsAllOfUnicode(table.number16(record), table.number16(record + 2))) {
            // The subtable's offset counts from the start of the whole table. Glyph 0 means not
            // found here, so the next record gets its turn.
            if (uint32_t glyph = glyphInCoverage(table, table.number32(record + 4), character)) {
                return glyph;
            }
        }
    }
    return 0;
}
