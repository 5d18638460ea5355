// Glyph outlines from the installed fonts, through Qt's font machinery
// (QRawFont): the one place where the shapes from fonts meet Qt. Exactly the
// chosen font is used, without the fallback to other fonts that text
// drawing would make, so a character the font lacks is reported as such.
// Needs a QGuiApplication.
#pragma once

#include "editor/outline/outline.h"

#include <QString>
#include <QStringList>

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

FontGlyph fontGlyph(const QString& family, char32_t character);

class QPainterPath;
// A glyph's path (Qt's, y downwards) as an outline; a path whose contours
// cross or touch is first united as the nonzero rule fills it.
GlyphOutline outlineOfGlyphPath(const QPainterPath& path);

// The installed families whose glyphs have outlines.
QStringList outlineFamilies();
bool outlineFamilyInstalled(const QString& family);

// The family offered first: `preferred` when it is installed, otherwise the
// first installed family with Japanese characters, otherwise the system's
// own.
QString defaultGlyphFamily(const QString& preferred);
