// Shapes from the glyphs of installed fonts: DejaVu Sans and the Japanese
// IPAGothic, which the install step brings (fonts-dejavu-core,
// fonts-ipafont-gothic). Every glyph gives a shape that keeps the viewer's
// rules and that the viewer's loader reads from the file; the capitals and
// digits of DejaVu Sans cover their glyphs closely.
#include "editor/font/font_glyph.h"
#include "editor/model/editor_texts.h"
#include "editor/outline/cell_outline.h"
#include "editor/outline/glyph_shape.h"
#include "editor/outline/region_overlap.h"
#include "editor/outline/ring_crossing.h"
#include "tests/editor/outline/sound_shape.h"
#include "tests/viewer/ini_fixture.h"
#include "viewer/render/scene.h"
#include "viewer/shapes/shapes.h"

#include <QPainterPath>

#include <cmath>
#include <cstring>

namespace {

const char latin[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
const char japanese[] = "あいうえおかさたなはまやらわをんアイウエオカサタナハマヤラワヲン"
                        "日月火水木金土山川田人口中大小上下国回永字漢愛";

const char* installHint(const QString& family) {
    return family == "IPAGothic" ? "fonts-ipafont-gothic" : "fonts-dejavu-core";
}

// A missing font fails the test: the install step brings both.
GlyphShape shapeOf(const QString& family, char32_t character) {
    EXPECT_TRUE(outlineFamilyInstalled(family))
        << "the font \"" << family.toStdString() << "\" is not installed (Debian package "
        << installHint(family) << ", see scripts/install-deps.sh)";
    FontGlyph glyph = fontGlyph(family, character);
    EXPECT_EQ(glyph.status, FontGlyph::Found) << QString::fromUcs4(&character, 1).toStdString();
    return makeGlyphShape(glyph.outline);
}

std::string nameOf(const QString& family, char32_t character) {
    return family.toStdString() + " " + QString::fromUcs4(&character, 1).toStdString();
}

TEST(FontShapes, EveryGlyphGivesASoundShape) {
    const std::pair<QString, QString> sets[] = {
        {"DejaVu Sans", latin},
        {"IPAGothic", QString(latin) + QString::fromUtf8(japanese)},
    };
    for (const auto& [family, characters] : sets) {
        for (char32_t c : characters.toStdU32String()) {
            expectSound(shapeOf(family, c), nameOf(family, c));
        }
    }
}

TEST(FontShapes, DejaVuSansCapitalsAndDigitsCoverTheirGlyphs) {
    for (char32_t c : QString("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").toStdU32String()) {
        GlyphShape made = shapeOf("DejaVu Sans", c);
        EXPECT_GE(made.intersectionOverUnion, 0.95) << nameOf("DejaVu Sans", c);
    }
}

TEST(FontShapes, WhatAFontCannotGiveIsSaid) {
    EXPECT_EQ(fontGlyph("DejaVu Sans", U'あ').status, FontGlyph::NotInFont);
    EXPECT_EQ(fontGlyph("No Such Family Anywhere", U'A').status, FontGlyph::NoSuchFont);
    FontGlyph space = fontGlyph("IPAGothic", U' ');
    ASSERT_EQ(space.status, FontGlyph::Found);
    EXPECT_EQ(makeGlyphShape(space.outline).refusal, editorText::noOutline);
}

// Fonts may draw a glyph of overlapping strokes: the outline is united before
// it is sorted into figures.
TEST(FontShapes, ContoursThatCrossAreUnitedFirst) {
    QPainterPath path;
    path.addEllipse(QPointF(300, -500), 300, 300);
    path.addEllipse(QPointF(700, -500), 300, 300);
    GlyphOutline outline = outlineOfGlyphPath(path);
    outline.capHeight = 1000;
    std::vector<Ring> rings = cellOutline(outline);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_FALSE(ringsCross(rings));
    GlyphShape made = makeGlyphShape(outline);
    expectSound(made, "two circles");
    EXPECT_EQ(made.shape.figures.size(), 1u);
}

class FontShapesInTheFile : public IniFileTest {};

// Written as the editor writes them, the records are read by the viewer's
// loader into the slots as they are.
TEST_F(FontShapesInTheFile, TheViewersLoaderReadsThem) {
    const std::pair<QString, char32_t> glyphs[] = {
        {"DejaVu Sans", U'B'}, {"IPAGothic", U'国'}, {"IPAGothic", U'あ'}};
    std::string text = "[MOJI ZAHYO]\r\n";
    std::vector<ShapeRecord> records;
    for (const auto& [family, character] : glyphs) {
        records.push_back(shapeOf(family, character).shape.toRecord("G"));
        char value[shapeValueMaxLength + 1];
        ASSERT_GT(formatShapeRecord(records.back(), value, sizeof value), 0);
        text += "ZAHYO" + std::to_string(records.size()) + "=" + value + "\r\n";
    }
    writeIni(text);
    std::memset(&scene, 0, sizeof scene);
    settings.slotCount = 3;
    for (int s = 1; s <= 3; ++s) {
        settings.slotShape[s] = s;
    }
    loadSlotShapes();
    for (int s = 1; s <= 3; ++s) {
        const ShapeRecord& record = records[s - 1];
        ASSERT_EQ(scene.pointCount[s], record.pointCount) << "slot " << s;
        for (int c = 1; c <= record.header[5]; ++c) {
            EXPECT_EQ(scene.contourFirst[s][c], record.contourFirst[c]) << "slot " << s;
            EXPECT_EQ(scene.contourLast[s][c], record.contourLast[c]) << "slot " << s;
        }
        for (int k = 1; k <= record.pointCount; ++k) {
            EXPECT_EQ(scene.outlineX[s][k], record.x[k]) << "slot " << s;
            EXPECT_EQ(scene.outlineY[s][k], record.y[k]) << "slot " << s;
        }
    }
}

} // namespace
