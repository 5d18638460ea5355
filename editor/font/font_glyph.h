// Glyph outlines from the installed fonts, through GDI as on Windows: the
// font list of EnumFontFamiliesExA and a glyph's outline of
// GetGlyphOutlineW, in the font's own units (a font made one pixel a unit),
// unhinted. Exactly the chosen font is used, without the fallback to other
// fonts that text drawing would make, so a character the font lacks is
// reported as such. Families are named in the program's text (UTF-8 here,
// code page 932 on Windows), as the font calls name them.
#pragma once

#include "editor/outline/outline.h"

#include <string>
#include <vector>

struct FontGlyph {
    enum Status {
        Found,
        NoSuchFont, // no installed font of that family
        NotInFont,  // the font has no glyph for the character
    };
    Status status = NoSuchFont;
    // In font units, y upwards, the baseline at 0; unhinted.
    GlyphOutline outline;
};

FontGlyph fontGlyph(const std::string& family, char32_t character);

// A glyph's outline whose contours cross or touch, united as the nonzero
// rule fills it (its curves flattened within half a unit of the font); any
// other outline as it is.
GlyphOutline unitedWhereCrossing(GlyphOutline outline);

// The installed families whose glyphs have outlines, as the system lists
// them (each once), read at the first call.
const std::vector<std::string>& outlineFamilies();
bool outlineFamilyInstalled(const std::string& family);

// The family offered first: `preferred` when it is installed, otherwise the
// first installed family with Japanese characters, otherwise the first one.
std::string defaultGlyphFamily(const std::string& preferred);
