/*
 * Looks up one character in an installed TrueType family through GDI and returns its outline in
 * font units. fontGlyph checks the family, reads its units to the em, opens a memory context with
 * the font at that many pixels, finds the glyph's index and turns GDI's outline records into
 * contours, uniting them where they cross. Each early return leaves a status that tells how far
 * the lookup came. The family list is enumerated at the first use and kept in function statics, so
 * a font installed later is not seen while the program runs.
 */
#include "editor/font/font_glyph.h"

#include "editor/font/character_map.h"
#include "editor/font/outline_union.h"
#include "editor/outline/cell_outline.h"
#include "editor/outline/ring_crossing.h"
#include "platform/win32.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct Family {
    std::string name;
    bool japanese;
};

// A family is enumerated once for each character set it supports, so one name can come several
// times. The entries are merged, and `japanese` stays set once one of them was Shift-JIS.
// Returning 1 keeps the enumeration going, for skipped fonts too.
int CALLBACK collectFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM param) {
    auto* families = reinterpret_cast<std::vector<Family>*>(param);
    // Vertical fonts of Windows ("@" and a family) are no families of their own.
    if ((type & TRUETYPE_FONTTYPE) == 0 || font->lfFaceName[0] == '@') {
        return 1;
    }
    std::string name = font->lfFaceName;
    auto known = std::find_if(families->begin(), families->end(),
                              [&name](const Family& f) { return f.name == name; });
    bool japanese = font->lfCharSet == SHIFTJIS_CHARSET;
    if (known == families->end()) {
        families->push_back({name, japanese});
    } else {
        known->japanese = known->japanese || japanese;
    }
    return 1;
}

const std::vector<Family>& installed() {
    static const std::vector<Family> families = [] {
        std::vector<Family> found;
        HDC dc = CreateCompatibleDC(nullptr);
        LOGFONTA any{};
        // DEFAULT_CHARSET with no face name asks for the families in all their character sets;
        // collectFamily needs that to see the Shift-JIS entries.
        any.lfCharSet = DEFAULT_CHARSET;
        EnumFontFamiliesExA(dc, &any, collectFamily, reinterpret_cast<LPARAM>(&found), 0);
        DeleteDC(dc);
        // The order is by the bytes of the name. defaultGlyphFamily depends on it for what counts
        // as the first family.
        std::sort(found.begin(), found.end(),
                  [](const Family& a, const Family& b) { return a.name < b.name; });
        return found;
    }();
    return families;
}

// GetFontData wants the tag's first letter in the lowest byte: "head" becomes 0x64616568. The
// array of 5 admits just four letters and the closing zero.
constexpr DWORD tableTag(const char (&name)[5]) {
    return static_cast<DWORD>(name[0]) | (static_cast<DWORD>(name[1]) << 8) |
           (static_cast<DWORD>(name[2]) << 16) | (static_cast<DWORD>(name[3]) << 24);
}

// Font tables store the high byte first. Going through int16_t keeps the sign: bytes FF FE give
// -2, not 65534.
int bigEndian16(const BYTE* bytes) {
    return static_cast<int16_t>(static_cast<uint16_t>(bytes[0] << 8 | bytes[1]));
}

// A memory context holding the family's font at `height` pixels of em.
class FontContext {
  public:
    FontContext(const std::string& family, int height) : dc_(CreateCompatibleDC(nullptr)) {
        // A negative height sets the em itself, a positive one the cell with its internal leading.
        // Only the negative form makes one pixel one font unit when `height` is the units to the
        // em.
        font_ = CreateFontA(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                            family.c_str());
        previous_ = SelectObject(dc_, font_);
    }
    ~FontContext() {
        // The old font goes back first, because GDI does not delete a font still selected into a
        // context.
        SelectObject(dc_, previous_);
        DeleteObject(font_);
        DeleteDC(dc_);
    }
    // A copy would delete the same font and context a second time.
    FontContext(const FontContext&) = delete;
    FontContext& operator=(const FontContext&) = delete;
    HDC dc() const { return dc_; }

  private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ previous_;
};

// The font's units to the em, from its 'head' table; 0 when it has none.
int unitsPerEm(const std::string& family) {
    FontContext probe(family, 1000);
    BYTE units[2] = {};
    // The field is the two bytes at offset 18 of the table, read unsigned: 08 00 gives 2048. Table
    // data is not scaled, so the probe's height has no bearing on it.
    if (GetFontData(probe.dc(), tableTag("head"), 18, units, 2) != 2) {
        return 0;
    }
    return static_cast<uint16_t>(units[0] << 8 | units[1]);
}

// FIXED holds its fraction before its whole part, so {0, 1} is 1.0 and {1, 0} would be 1/65536.
const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};

// The fraction counts upwards for negative numbers too: -1.25 is held as value -2 and fract 49152,
// and -2 + 0.75 gives it back.
double valueOf(const FIXED& f) {
    return f.value + f.fract / 65536.0;
}

OutlinePoint pointOf(const POINTFX& p) {
    return {valueOf(p.x), valueOf(p.y)};
}

OutlinePoint between(OutlinePoint a, OutlinePoint b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// A quadratic curve as the cubic that draws the same line.
OutlineSegment cubicOfQuadratic(OutlinePoint from, OutlinePoint control, OutlinePoint to) {
    // Each cubic control point lies two thirds of the way from its end to the quadratic one. From
    // (0, 0) over (3, 3) to (6, 0) the controls become (2, 2) and (4, 2).
    return {OutlineSegment::Cubic,
            {from.x + 2.0 / 3 * (control.x - from.x), from.y + 2.0 / 3 * (control.y - from.y)},
            {to.x + 2.0 / 3 * (control.x - to.x), to.y + 2.0 / 3 * (control.y - to.y)},
            to};
}

// One TTPOLYCURVE record into the contour's segments; `at` is where the
// contour stands and moves on.
void addCurve(WORD type, const std::vector<OutlinePoint>& points, OutlinePoint& at,
              std::vector<OutlineSegment>& segments) {
    if (type == TT_PRIM_LINE) {
        for (OutlinePoint p : points) {
            segments.push_back({OutlineSegment::Line, {}, {}, p});
            at = p;
        }
    } else if (type == TT_PRIM_QSPLINE) {
        // Between two control points lies an on-curve point of its own.
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            // For points c0, c1, p the first curve ends midway between c0 and c1; the second has
            // c1 as control and ends at p, the record's last point.
            OutlinePoint end =
                i + 2 < points.size() ? between(points[i], points[i + 1]) : points[i + 1];
            segments.push_back(cubicOfQuadratic(at, points[i], end));
            at = end;
        }
    } else if (type == TT_PRIM_CSPLINE) {
        for (size_t i = 0; i + 2 < points.size(); i += 3) {
            segments.push_back({OutlineSegment::Cubic, points[i], points[i + 1], points[i + 2]});
            at = points[i + 2];
        }
    }
}

// Windows' records of a glyph outline as contours.
GlyphOutline outlineOfRecords(const std::vector<BYTE>& buffer) {
    GlyphOutline outline;
    size_t at = 0;
    while (at + sizeof(TTPOLYGONHEADER) <= buffer.size()) {
        TTPOLYGONHEADER header;
        std::memcpy(&header, &buffer[at], sizeof header);
        // `cb` counts the whole contour with its header. It is held between the header's size and
        // the buffer's end, so a `cb` of 0 still moves on and the loop ends.
        size_t end = std::min(buffer.size(), at + std::max<size_t>(header.cb, sizeof header));
        OutlineContour contour{pointOf(header.pfxStart), {}};
        OutlinePoint position = contour.start;
        size_t next = at + sizeof header;
        while (next + 2 * sizeof(WORD) <= end) {
            WORD head[2];
            // The two words are the record's type and its number of points. They are copied out
            // because a byte offset need not be aligned for the structure.
            std::memcpy(head, &buffer[next], sizeof head);
            next += sizeof head;
            std::vector<OutlinePoint> points;
            for (WORD k = 0; k < head[1] && next + sizeof(POINTFX) <= end; ++k) {
                POINTFX p;
                std::memcpy(&p, &buffer[next], sizeof p);
                points.push_back(pointOf(p));
                next += sizeof p;
            }
            addCurve(head[0], points, position, contour.segments);
        }
        outline.contours.push_back(contour);
        at = end;
    }
    return outline;
}

// The font's glyph of a character, 0 for none. GetGlyphIndicesW takes a
// unit of UTF-16 a character; a character beyond those is looked up in the
// font's character map.
UINT glyphIndexOf(HDC dc, char32_t character) {
    // Halves of a surrogate pair are no characters by themselves and count as lacking.
    if (character >= 0xD800 && character <= 0xDFFF) {
        return 0;
    }
    if (character > 0xFFFF) {
        DWORD size = GetFontData(dc, tableTag("cmap"), 0, nullptr, 0);
        std::vector<BYTE> cmap(size == GDI_ERROR ? 0 : size);
        if (cmap.empty() || GetFontData(dc, tableTag("cmap"), 0, cmap.data(), size) != size) {
            return 0;
        }
        return glyphOfCharacter(cmap, character);
    }
    WCHAR text[1] = {static_cast<WCHAR>(character)};
    // The flag makes a lacking character come back as 0xFFFF instead of the font's default glyph,
    // so the two can be told apart.
    WORD index = 0xFFFF;
    if (GetGlyphIndicesW(dc, text, 1, &index, GGI_MARK_NONEXISTING_GLYPHS) != 1 ||
        index == 0xFFFF) {
        return 0;
    }
    return index;
}

// The height of the capitals, as the font's 'OS/2' table gives it (from
// its second version on), else the top of its "H".
double capHeightOf(HDC dc) {
    // The version stands at offset 0 and the capitals' height at 88, so 90 bytes just reach its
    // end.
    BYTE table[90] = {};
    if (GetFontData(dc, tableTag("OS/2"), 0, table, sizeof table) == sizeof table &&
        bigEndian16(table) >= 2 && bigEndian16(table + 88) > 0) {
        return bigEndian16(table + 88);
    }
    // The origin's y is the top of the glyph's box above the baseline, in pixels. It is in font
    // units only because fontGlyph makes the context at one pixel a unit.
    GLYPHMETRICS metrics{};
    if (GetGlyphOutlineW(dc, 'H', GGO_METRICS | GGO_UNHINTED, &metrics, 0, nullptr, &identity) ==
        GDI_ERROR) {
        return 0;
    }
    return metrics.gmptGlyphOrigin.y;
}

// Fine enough to tell whether contours cross, in the outline's own units.
double crossingTolerance(const GlyphOutline& outline) {
    double reach = 0;
    for (const OutlineContour& contour : outline.contours) {
        for (const OutlineSegment& s : contour.segments) {
            reach = std::max({reach, std::abs(s.to.x), std::abs(s.to.y)});
        }
    }
    // An outline reaching 2000 units is tested within 0.2; the floor of 1 keeps the tolerance
    // above zero for an empty outline.
    return std::max(reach, 1.0) * 1e-4;
}

} // namespace

// The fine flattening serves the test alone. An outline that passes keeps its curves, while one
// that crosses is flattened again at half a unit and comes back as straight lines.
GlyphOutline unitedWhereCrossing(GlyphOutline outline) {
    if (!ringsCross(flattenOutline(outline, crossingTolerance(outline)))) {
        return outline;
    }
    GlyphOutline united{{}, outline.capHeight};
    for (const Ring& ring : unitedRings(flattenOutline(outline, 0.5))) {
        OutlineContour contour{ring.front(), {}};
        // The first point is already the contour's start, so the lines begin at the second; the
        // line back to the start is not stored.
        for (size_t i = 1; i < ring.size(); ++i) {
            contour.segments.push_back({OutlineSegment::Line, {}, {}, ring[i]});
        }
        united.contours.push_back(contour);
    }
    return united;
}

FontGlyph fontGlyph(const std::string& family, char32_t character) {
    FontGlyph glyph;
    // CreateFontA would put another font in place of an unknown family, so the name is checked
    // first. A family without readable units also ends as NoSuchFont.
    int units = outlineFamilyInstalled(family) ? unitsPerEm(family) : 0;
    if (units <= 0) {
        return glyph;
    }
    glyph.status = FontGlyph::NotInFont;
    FontContext context(family, units);
    UINT index = glyphIndexOf(context.dc(), character);
    if (index == 0) {
        return glyph;
    }
    UINT format = GGO_NATIVE | GGO_GLYPH_INDEX | GGO_UNHINTED;
    GLYPHMETRICS metrics{};
    DWORD size = GetGlyphOutlineW(context.dc(), index, format, &metrics, 0, nullptr, &identity);
    if (size == GDI_ERROR) {
        return glyph;
    }
    std::vector<BYTE> buffer(size);
    // A glyph without contours, such as a space, has size 0. The second call is then skipped and
    // the glyph is Found with an empty outline.
    if (size > 0 && GetGlyphOutlineW(context.dc(), index, format, &metrics, size, buffer.data(),
                                     &identity) == GDI_ERROR) {
        return glyph;
    }
    glyph.status = FontGlyph::Found;
    glyph.outline = outlineOfRecords(buffer);
    glyph.outline.capHeight = capHeightOf(context.dc());
    glyph.outline = unitedWhereCrossing(std::move(glyph.outline));
    return glyph;
}

const std::vector<std::string>& outlineFamilies() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Family& family : installed()) {
            all.push_back(family.name);
        }
        return all;
    }();
    return names;
}

// The name must equal an enumerated one byte for byte, case included.
bool outlineFamilyInstalled(const std::string& family) {
    const std::vector<std::string>& all = outlineFamilies();
    return std::find(all.begin(), all.end(), family) != all.end();
}

std::string defaultGlyphFamily(const std::string& preferred) {
    if (outlineFamilyInstalled(preferred)) {
        return preferred;
    }
    for (const Family& family : installed()) {
        if (family.japanese) {
            return family.name;
        }
    }
    // With no family at all `preferred` comes back although it is not installed, and fontGlyph
    // then reports NoSuchFont.
    return installed().empty() ? preferred : installed().front().name;
}
