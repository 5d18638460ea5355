// The glyph of a character beyond U+FFFF, from the font's own character map
// (its 'cmap' table, as GetFontData gives it): the wide calls that map
// characters to glyphs take one unit of UTF-16 a character, so the glyphs
// of the supplementary planes are found here and then reached by their
// glyph index. The table is the font file's, outside input: any bytes.
#pragma once

#include <cstdint>
#include <vector>

// The glyph index of `character` in a 'cmap' table's segmented coverage
// (format 12) for Unicode, 0 where the table has none or is broken.
uint32_t glyphOfCharacter(const std::vector<uint8_t>& cmap, char32_t character);
