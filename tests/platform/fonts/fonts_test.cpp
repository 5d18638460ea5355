// GDI's font calls over the installed fonts: the families listed once each
// with their character set, a glyph's outline as Windows' records of lines
// and quadratic curves in the font's units, the characters a font lacks
// marked, and the font's own tables.
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// One callback's worth of data, with the face name copied into a string so that it outlasts the
// enumeration.
struct Listed {
    std::string face;
    int charSet;
    DWORD type;
};

// `param` carries the address of the caller's vector. Returning 1 keeps the enumeration going; 0
// would end it after the first font.
int CALLBACK collect(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM param) {
    reinterpret_cast<std::vector<Listed>*>(param)->push_back(
        {font->lfFaceName, font->lfCharSet, type});
    return 1;
}

std::vector<Listed> listed(const char* face, BYTE charSet) {
    LOGFONTA asked{};
    asked.lfCharSet = charSet;
    // `asked` starts zeroed and at most LF_FACESIZE - 1 characters are copied, so the name is
    // always terminated, even when it is cut short.
    std::strncpy(asked.lfFaceName, face, LF_FACESIZE - 1);
    std::vector<Listed> found;
    HDC dc = CreateCompatibleDC(nullptr);
    // The callbacks run inside this call, so `found` is complete when it returns. An empty face
    // name asks for all families, and DEFAULT_CHARSET for all character sets.
    EnumFontFamiliesExA(dc, &asked, collect, reinterpret_cast<LPARAM>(&found), 0);
    DeleteDC(dc);
    return found;
}

TEST(Fonts, EveryFamilyIsListedOnceWithItsCharacterSet) {
    std::vector<Listed> all = listed("", DEFAULT_CHARSET);
    int dejaVu = 0;
    int ipa = 0;
    for (const Listed& font : all) {
        EXPECT_EQ(font.type, static_cast<DWORD>(TRUETYPE_FONTTYPE));
        if (font.face == "DejaVu Sans") {
            ++dejaVu;
            EXPECT_EQ(font.charSet, ANSI_CHARSET);
        }
        if (font.face == "IPAGothic") {
            ++ipa;
            EXPECT_EQ(font.charSet, SHIFTJIS_CHARSET);
        }
    }
    EXPECT_EQ(dejaVu, 1);
    EXPECT_EQ(ipa, 1);
    // The name is asked for in lower case and comes back in the font's own spelling, so the match
    // ignores case.
    std::vector<Listed> one = listed("dejavu sans", DEFAULT_CHARSET);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].face, "DejaVu Sans");
    for (const Listed& font : listed("", SHIFTJIS_CHARSET)) {
        EXPECT_EQ(font.charSet, SHIFTJIS_CHARSET) << font.face;
    }
}

// A device context with a font of that family, one pixel a unit of the font.
class FontContext {
  public:
    explicit FontContext(const char* family) : dc_(CreateCompatibleDC(nullptr)) {
        // A negative height sets the em, not the whole cell, to 2048 pixels. DejaVu Sans has 2048
        // units per em, which the last test reads from its table, so outline coordinates come out
        // as the font's own whole units.
        font_ = CreateFontA(-2048, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_PRECIS, 0,
                            0, 0, family);
        previous_ = SelectObject(dc_, font_);
    }
    ~FontContext() {
        // The order matters: the font must be out of the context before it is deleted, so the
        // earlier one is selected back first and the context goes last.
        SelectObject(dc_, previous_);
        DeleteObject(font_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }

  private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ previous_;
};

// FIXED holds the fraction first and the whole part second, so {0, 1} is 1.0 and the matrix leaves
// the outline as it is.
const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};

// The fraction is unsigned and counts upward from the whole part for negative numbers too: value
// -2 with fract 32768 gives -1.5.
double valueOf(const FIXED& f) {
    return f.value + f.fract / 65536.0;
}

struct Record {
    WORD type;
    std::vector<POINTFX> points;
};

// The start point is kept apart because it stands in the contour's header. Each curve record
// begins where the previous one ended and does not repeat that point.
struct ContourRecords {
    POINTFX start;
    std::vector<Record> curves;
};

// Walks the buffer as a chain of contours, each a header followed by its curve records. The sizes
// are checked on the way: the records must fill exactly what the header announces, and the
// contours the whole buffer.
std::vector<ContourRecords> readOutline(const std::vector<BYTE>& buffer) {
    std::vector<ContourRecords> contours;
    size_t at = 0;
    while (at + sizeof(TTPOLYGONHEADER) <= buffer.size()) {
        TTPOLYGONHEADER header;
        // Copied out rather than cast, since a position in a byte buffer need not be aligned for
        // the structure.
        std::memcpy(&header, &buffer[at], sizeof header);
        EXPECT_EQ(header.dwType, static_cast<DWORD>(TT_POLYGON_TYPE));
        ContourRecords contour{header.pfxStart, {}};
        // `cb` counts the header together with its curves. A contour with one record of five
        // points takes 16 + 4 + 5 * 8 = 60 bytes, and the next header would begin 60 bytes further
        // on.
        size_t end = at + header.cb;
        size_t next = at + sizeof header;
        while (next < end) {
            // The two words ahead of the points are the record's type and its number of points.
            WORD head[2];
            std::memcpy(head, &buffer[next], sizeof head);
            Record record{head[0], std::vector<POINTFX>(head[1])};
            std::memcpy(record.points.data(), &buffer[next + sizeof head],
                        head[1] * sizeof(POINTFX));
            next += sizeof head + head[1] * sizeof(POINTFX);
            contour.curves.push_back(record);
        }
        EXPECT_EQ(next, end);
        contours.push_back(contour);
        at = end;
    }
    EXPECT_EQ(at, buffer.size());
    return contours;
}

TEST(Fonts, AGlyphsOutlineIsItsContoursInTheFontsUnits) {
    FontContext context("DejaVu Sans");
    GLYPHMETRICS metrics{};
    // With no buffer the call returns the number of bytes needed, which sizes the buffer for the
    // real call below.
    DWORD size = GetGlyphOutlineW(context.dc(), 'O', GGO_NATIVE | GGO_UNHINTED, &metrics, 0,
                                  nullptr, &identity);
    ASSERT_NE(size, GDI_ERROR);
    std::vector<BYTE> buffer(size);
    EXPECT_EQ(GetGlyphOutlineW(context.dc(), 'O', GGO_NATIVE | GGO_UNHINTED, &metrics, 2,
                               buffer.data(), &identity),
              GDI_ERROR); // too small
    ASSERT_EQ(GetGlyphOutlineW(context.dc(), 'O', GGO_NATIVE | GGO_UNHINTED, &metrics, size,
                               buffer.data(), &identity),
              size);
    std::vector<ContourRecords> contours = readOutline(buffer);
    ASSERT_EQ(contours.size(), 2u); // the ring of the O
    // The extremes start out reversed, so the first point replaces both.
    double top = -1e9, bottom = 1e9;
    for (const ContourRecords& contour : contours) {
        for (const Record& record : contour.curves) {
            EXPECT_EQ(record.type, TT_PRIM_QSPLINE); // an O of curves alone
            for (const POINTFX& p : record.points) {
                top = std::max(top, valueOf(p.y));
                bottom = std::min(bottom, valueOf(p.y));
                EXPECT_EQ(p.x.fract, 0); // whole units
            }
        }
        // Each contour comes back to where it began.
        const POINTFX& last = contour.curves.back().points.back();
        EXPECT_EQ(last.x.value, contour.start.x.value);
        EXPECT_EQ(last.y.value, contour.start.y.value);
    }
    // The O's control points reach as far as its box.
    EXPECT_EQ(metrics.gmptGlyphOrigin.y, static_cast<LONG>(top));
    // The origin's y is the top edge of the box above the baseline, and the box's height is the
    // distance from there to the lowest point.
    EXPECT_EQ(static_cast<LONG>(metrics.gmBlackBoxY), static_cast<LONG>(top - bottom));
    EXPECT_GT(metrics.gmCellIncX, 0);

    // A letter of straight lines alone.
    size = GetGlyphOutlineW(context.dc(), 'L', GGO_NATIVE, &metrics, 0, nullptr, &identity);
    // Resized to the L's own size, because readOutline takes the end of the buffer as the end of
    // the outline and bytes left from the O would be read as contours.
    buffer.assign(size, 0);
    GetGlyphOutlineW(context.dc(), 'L', GGO_NATIVE, &metrics, size, buffer.data(), &identity);
    contours = readOutline(buffer);
    ASSERT_EQ(contours.size(), 1u);
    ASSERT_EQ(contours[0].curves.size(), 1u);
    EXPECT_EQ(contours[0].curves[0].type, TT_PRIM_LINE);
    EXPECT_EQ(contours[0].curves[0].points.size(), 5u); // six corners, the start apart
    EXPECT_EQ(GetGlyphOutlineW(context.dc(), 'L', GGO_NATIVE, &metrics, 0, nullptr, nullptr),
              GDI_ERROR); // as in Windows, a matrix is required
}

TEST(Fonts, ACharacterTheFontLacksIsMarkedAndItsTablesAreRead) {
    FontContext dejaVu("DejaVu Sans");
    const WCHAR text[] = {u'A', u'あ'};
    WORD indices[2] = {};
    // The return value counts the characters handled, so it is 2 although one is missing. The flag
    // turns a missing character into 0xFFFF instead of the font's default glyph.
    EXPECT_EQ(GetGlyphIndicesW(dejaVu.dc(), text, 2, indices, GGI_MARK_NONEXISTING_GLYPHS), 2u);
    EXPECT_NE(indices[0], 0xFFFF);
    EXPECT_EQ(indices[1], 0xFFFF);
    FontContext ipa("IPAGothic");
    // indices[1] still holds 0xFFFF from the other font, so the check below passes only if this
    // call overwrites it.
    GetGlyphIndicesW(ipa.dc(), text, 2, indices, GGI_MARK_NONEXISTING_GLYPHS);
    EXPECT_NE(indices[1], 0xFFFF);

    // The 'head' table: its units per em at byte 18, big-endian.
    const DWORD head = 'h' | ('e' << 8) | ('a' << 16) | ('d' << 24);
    // A null buffer of length 0 asks for the table's size. The tag is packed with its first letter
    // in the lowest byte.
    DWORD length = GetFontData(dejaVu.dc(), head, 0, nullptr, 0);
    ASSERT_NE(length, GDI_ERROR);
    EXPECT_EQ(length, 54u);
    BYTE units[2] = {};
    EXPECT_EQ(GetFontData(dejaVu.dc(), head, 18, units, 2), 2u);
    // The high byte comes first, so 2048 is stored as 8 and 0: 8 * 256 + 0.
    EXPECT_EQ(units[0] * 256 + units[1], 2048);
    // Offset 100 lies beyond the table's 54 bytes, so the call reports an error.
    EXPECT_EQ(GetFontData(dejaVu.dc(), head, 100, units, 2), GDI_ERROR);
}

} // namespace
