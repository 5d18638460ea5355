// GetGlyphOutlineW, GetGlyphIndicesW and GetFontData over the FreeType face
// of the selected font. The outline is the font's own, unhinted whatever the
// format asks: with GGO_NATIVE a TrueType font's quadratic curves
// (TT_PRIM_QSPLINE, consecutive control points with the on-curve point
// between them implied, as in the font) and straight lines
// (TT_PRIM_LINE), a CFF font's cubic curves (TT_PRIM_CSPLINE), each
// contour from an on-curve point and closed back to it, the points scaled
// to the font's height and through the matrix, y upwards.
#include "platform/fonts/font_face.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct Matrix {
    double m11, m12, m21, m22;
};

double fixedValue(const FIXED& f) {
    return f.value + f.fract / 65536.0;
}

FIXED fixedOf(double value) {
    auto units = static_cast<int64_t>(std::llround(value * 65536.0));
    units = std::clamp<int64_t>(units, INT32_MIN, INT32_MAX);
    auto bits = static_cast<uint32_t>(static_cast<int32_t>(units));
    return FIXED{static_cast<WORD>(bits & 0xFFFF), static_cast<short>(bits >> 16)};
}

struct Point {
    double x, y;
};

// What a contour turns into: records of one primitive each.
struct Curve {
    WORD type;
    std::vector<Point> points;
};

struct Contour {
    Point start;
    std::vector<Curve> curves;
};

class OutlineWriter {
  public:
    OutlineWriter(const FT_Outline& outline, double scale, const Matrix& matrix)
        : outline_(outline), scale_(scale), matrix_(matrix) {}

    std::vector<Contour> contours() const {
        std::vector<Contour> all;
        int first = 0;
        for (int c = 0; c < outline_.n_contours; ++c) {
            int last = outline_.contours[c];
            if (last >= first + 1) {
                all.push_back(contour(first, last));
            }
            first = last + 1;
        }
        return all;
    }

  private:
    Point at(int i) const {
        double x = outline_.points[i].x * scale_;
        double y = outline_.points[i].y * scale_;
        return {matrix_.m11 * x + matrix_.m21 * y, matrix_.m12 * x + matrix_.m22 * y};
    }

    char tag(int i) const { return FT_CURVE_TAG(outline_.tags[i]); }

    static Point middle(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

    // From the first on-curve point (or, where every point is a control
    // point, the one implied between the last and the first), round the
    // contour and back to it. Straight lines gather in one record; a curve
    // is one record of its control points and the on-curve point it ends
    // at; the line back to the start is implied.
    Contour contour(int first, int last) const {
        int count = last - first + 1;
        int startAt = -1;
        for (int k = 0; k < count && startAt < 0; ++k) {
            startAt = tag(first + k) == FT_CURVE_TAG_ON ? k : -1;
        }
        Contour made{};
        made.start = startAt < 0 ? middle(at(last), at(first)) : at(first + startAt);
        int from = startAt < 0 ? 0 : startAt + 1;
        int steps = startAt < 0 ? count : count - 1;
        std::vector<Point> controls;
        WORD curveType = TT_PRIM_QSPLINE;
        for (int s = 0; s < steps; ++s) {
            int i = first + (from + s) % count;
            if (tag(i) != FT_CURVE_TAG_ON) {
                curveType = tag(i) == FT_CURVE_TAG_CUBIC ? TT_PRIM_CSPLINE : TT_PRIM_QSPLINE;
                controls.push_back(at(i));
                continue;
            }
            if (!controls.empty()) {
                controls.push_back(at(i));
                made.curves.push_back({curveType, std::move(controls)});
                controls.clear();
            } else if (!made.curves.empty() && made.curves.back().type == TT_PRIM_LINE) {
                made.curves.back().points.push_back(at(i));
            } else {
                made.curves.push_back({TT_PRIM_LINE, {at(i)}});
            }
        }
        if (!controls.empty()) {
            controls.push_back(made.start);
            made.curves.push_back({curveType, std::move(controls)});
        }
        return made;
    }

    const FT_Outline& outline_;
    double scale_;
    Matrix matrix_;
};

// The bytes of a contour's records: its header and its curves.
DWORD contourBytes(const Contour& contour) {
    DWORD bytes = sizeof(TTPOLYGONHEADER);
    for (const Curve& curve : contour.curves) {
        bytes += 2 * sizeof(WORD) + static_cast<DWORD>(curve.points.size() * sizeof(POINTFX));
    }
    return bytes;
}

DWORD recordBytes(const std::vector<Contour>& contours) {
    DWORD bytes = 0;
    for (const Contour& contour : contours) {
        bytes += contourBytes(contour);
    }
    return bytes;
}

void writeRecords(const std::vector<Contour>& contours, BYTE* out) {
    auto put = [&out](const void* data, size_t size) {
        std::memcpy(out, data, size);
        out += size;
    };
    for (const Contour& contour : contours) {
        DWORD size = contourBytes(contour);
        TTPOLYGONHEADER header{size, TT_POLYGON_TYPE,
                               POINTFX{fixedOf(contour.start.x), fixedOf(contour.start.y)}};
        put(&header, sizeof header);
        for (const Curve& curve : contour.curves) {
            WORD head[2] = {curve.type, static_cast<WORD>(curve.points.size())};
            put(head, sizeof head);
            for (const Point& p : curve.points) {
                POINTFX point{fixedOf(p.x), fixedOf(p.y)};
                put(&point, sizeof point);
            }
        }
    }
}

void fillMetrics(const SelectedFace& selected, const FT_Outline& outline, const Matrix& matrix,
                 LPGLYPHMETRICS metrics) {
    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    double s = selected.scale;
    double advance = selected.face->glyph->metrics.horiAdvance * s;
    auto left = static_cast<LONG>(std::floor(box.xMin * s));
    auto top = static_cast<LONG>(std::ceil(box.yMax * s));
    auto right = static_cast<LONG>(std::ceil(box.xMax * s));
    auto bottom = static_cast<LONG>(std::floor(box.yMin * s));
    *metrics = GLYPHMETRICS{};
    metrics->gmBlackBoxX = static_cast<UINT>(std::max<LONG>(right - left, 1));
    metrics->gmBlackBoxY = static_cast<UINT>(std::max<LONG>(top - bottom, 1));
    metrics->gmptGlyphOrigin = POINT{left, top};
    metrics->gmCellIncX = static_cast<short>(std::lround(matrix.m11 * advance));
    metrics->gmCellIncY = static_cast<short>(std::lround(matrix.m12 * advance));
}

} // namespace

DWORD GetGlyphOutlineW(HDC dc, UINT character, UINT format, LPGLYPHMETRICS metrics,
                       DWORD bufferSize, LPVOID buffer, const MAT2* matrix) {
    SelectedFace selected{};
    UINT kind = format & ~static_cast<UINT>(GGO_GLYPH_INDEX | GGO_UNHINTED);
    if (matrix == nullptr || metrics == nullptr || (kind != GGO_METRICS && kind != GGO_NATIVE) ||
        !selectedFace(dc, &selected)) {
        return GDI_ERROR;
    }
    FT_UInt glyph =
        (format & GGO_GLYPH_INDEX) ? character : FT_Get_Char_Index(selected.face, character);
    if (FT_Load_Glyph(selected.face, glyph,
                      FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        selected.face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return GDI_ERROR;
    }
    const FT_Outline& outline = selected.face->glyph->outline;
    Matrix transform{fixedValue(matrix->eM11), fixedValue(matrix->eM12), fixedValue(matrix->eM21),
                     fixedValue(matrix->eM22)};
    fillMetrics(selected, outline, transform, metrics);
    if (kind == GGO_METRICS) {
        return 0;
    }
    std::vector<Contour> contours = OutlineWriter(outline, selected.scale, transform).contours();
    DWORD needed = recordBytes(contours);
    if (buffer == nullptr || bufferSize == 0) {
        return needed;
    }
    if (bufferSize < needed) {
        return GDI_ERROR;
    }
    writeRecords(contours, static_cast<BYTE*>(buffer));
    return needed;
}

DWORD GetGlyphIndicesW(HDC dc, LPCWSTR text, int count, LPWORD indices, DWORD flags) {
    SelectedFace selected{};
    if (text == nullptr || indices == nullptr || count < 0 || !selectedFace(dc, &selected)) {
        return GDI_ERROR;
    }
    for (int i = 0; i < count; ++i) {
        FT_UInt glyph = FT_Get_Char_Index(selected.face, text[i]);
        bool missing = glyph == 0 || glyph > 0xFFFF;
        indices[i] =
            missing && (flags & GGI_MARK_NONEXISTING_GLYPHS) ? 0xFFFF : static_cast<WORD>(glyph);
    }
    return static_cast<DWORD>(count);
}

// The tag as Windows names a table: its first letter in the lowest byte.
DWORD GetFontData(HDC dc, DWORD table, DWORD offset, LPVOID buffer, DWORD bufferSize) {
    SelectedFace selected{};
    if (!selectedFace(dc, &selected)) {
        return GDI_ERROR;
    }
    FT_ULong tag = ((table & 0xFF) << 24) | ((table & 0xFF00) << 8) | ((table >> 8) & 0xFF00) |
                   ((table >> 24) & 0xFF);
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(selected.face, tag, 0, nullptr, &length) != 0 || offset > length) {
        return GDI_ERROR;
    }
    if (buffer == nullptr) {
        return static_cast<DWORD>(length);
    }
    FT_ULong wanted = std::min<FT_ULong>(bufferSize, length - offset);
    if (FT_Load_Sfnt_Table(selected.face, tag, offset, static_cast<FT_Byte*>(buffer), &wanted) !=
        0) {
        return GDI_ERROR;
    }
    return static_cast<DWORD>(wanted);
}
