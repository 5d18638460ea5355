/*
 * Looks up one character in an installed font and returns its outline in font units. fontGlyph
 * gets a raw font from rawFontOf, finds the glyph's index and hands its path to
 * outlineOfGlyphPath, which converts it and unites contours that cross. Nothing is kept between
 * calls; the status tells how far the search came. The family functions at the end decide what
 * counts as installed, and rawFontOf relies on the same test.
 */
#include "editor/font/font_glyph.h"

#include "editor/outline/cell_outline.h"
#include "editor/outline/ring_crossing.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace {

// A family as the database lists it may carry its foundry: "Name [Foundry]".
QString bareFamily(const QString& family) {
    qsizetype bracket = family.indexOf(" [");
    return bracket < 0 ? family : family.left(bracket);
}

// The font itself at one pixel per font unit, unhinted; invalid when the
// family is not installed (QFont would quietly take another).
QRawFont rawFontOf(const QString& family) {
    if (!outlineFamilyInstalled(family)) {
        return {};
    }
    QFont font(family);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    QRawFont raw = QRawFont::fromFont(font);
    // Font matching may settle on another family, so the name is compared again, without the
    // foundry and regardless of case.
    if (!raw.isValid() || raw.familyName().compare(bareFamily(family), Qt::CaseInsensitive) != 0) {
        return {};
    }
    // With 1000 units to the em the size is 1000 pixels, so a path coordinate of 500 means 500
    // font units.
    raw.setPixelSize(raw.unitsPerEm());
    return raw;
}

// Qt's paths have y downwards.
OutlinePoint upwards(const QPainterPath::Element& e) {
    return {e.x, -e.y};
}

// Qt stores a cubic as three elements in a row, two control points and the end, so a curve takes
// three elements and a line one.
GlyphOutline outlineOf(const QPainterPath& path) {
    GlyphOutline outline;
    int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        QPainterPath::Element e = path.elementAt(i);
        // The test for emptiness gives back() below a contour even if the path does not begin with
        // a move.
        if (e.isMoveTo() || outline.contours.empty()) {
            outline.contours.push_back({upwards(e), {}});
            continue;
        }
        auto& segments = outline.contours.back().segments;
        if (e.isCurveTo() && i + 2 < count) {
            segments.push_back({OutlineSegment::Cubic, upwards(e), upwards(path.elementAt(i + 1)),
                                upwards(path.elementAt(i + 2))});
            i += 2;
        } else {
            segments.push_back({OutlineSegment::Line, {}, {}, upwards(e)});
        }
    }
    return outline;
}

// Fine enough to tell whether contours cross, in the path's own units.
double crossingTolerance(const GlyphOutline& outline) {
    // Only segment ends are measured: a reach of 1000 gives 0.1, and an empty outline counts as
    // reach 1.
    double reach = 0;
    for (const OutlineContour& contour : outline.contours) {
        for (const OutlineSegment& s : contour.segments) {
            reach = std::max({reach, std::abs(s.to.x), std::abs(s.to.y)});
        }
    }
    return std::max(reach, 1.0) * 1e-4;
}

} // namespace

GlyphOutline outlineOfGlyphPath(const QPainterPath& path) {
    GlyphOutline outline = outlineOf(path);
    if (ringsCross(flattenOutline(outline, crossingTolerance(outline)))) {
        // Qt unites the outline into contours that keep apart, its curves
        // flattened finely (within half a unit of the path).
        QPainterPath filled = path;
        // Must precede simplified(), which follows the fill rule: under the default odd-even rule
        // overlapping strokes would leave a hole.
        filled.setFillRule(Qt::WindingFill);
        outline = outlineOf(filled.simplified());
    }
    return outline;
}

FontGlyph fontGlyph(const QString& family, char32_t character) {
    FontGlyph glyph;
    QRawFont raw = rawFontOf(family);
    if (!raw.isValid()) {
        return glyph;
    }
    glyph.status = FontGlyph::NotInFont;
    QList<quint32> indexes = raw.glyphIndexesForString(QString::fromUcs4(&character, 1));
    // Index 0 is the font's glyph for missing characters.
    if (indexes.size() != 1 || indexes[0] == 0 || !raw.supportsCharacter(character)) {
        return glyph;
    }
    glyph.status = FontGlyph::Found;
    glyph.outline = outlineOfGlyphPath(raw.pathForGlyph(indexes[0]));
    // Set after the outline, whose assignment replaces the whole structure.
    glyph.outline.capHeight = raw.capHeight();
    return glyph;
}

QStringList outlineFamilies() {
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isScalable(family) && !QFontDatabase::isPrivateFamily(family)) {
            families.push_back(family);
        }
    }
    return families;
}

bool outlineFamilyInstalled(const QString& family) {
    // The match is exact, including case and any foundry in brackets.
    return outlineFamilies().contains(family);
}

QString defaultGlyphFamily(const QString& preferred) {
    if (outlineFamilyInstalled(preferred)) {
        return preferred;
    }
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
        if (outlineFamilyInstalled(family)) {
            return family;
        }
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}
