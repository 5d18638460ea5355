// Shapes from the glyphs of installed fonts: DejaVu Sans and the Japanese
// IPAGothic, which the install step brings (fonts-dejavu-core,
// fonts-ipafont-gothic). Every glyph gives a shape that keeps the viewer's
// rules and that the viewer's loader reads from the file; the capitals and
// digits of DejaVu Sans cover their glyphs closely.
#include "editor/font/font_glyph.h"
#include "editor/font/outline_union.h"
#include "editor/model/editor_texts.h"
#include "editor/outline/cell_outline.h"
#include "editor/outline/glyph_shape.h"
#include "editor/outline/region_overlap.h"
#include "editor/outline/ring_crossing.h"
#include "tests/editor/outline/sound_shape.h"
#include "tests/viewer/ini_fixture.h"
#include "viewer/render/scene.h"
#include "viewer/shapes/shapes.h"

#include "platform/text/utf8.h"

#include <cmath>
#include <cstring>

namespace {

const char latin[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
const char japanese[] = "あいうえおかさたなはまやらわをんアイウエオカサタナハマヤラワヲン"
                        "日月火水木金土山川田人口中大小上下国回永字漢愛"
                        "𠀋"; // beyond U+FFFF, in the ideographs' extension B

const char* installHint(const std::string& family) {
    return family == "IPAGothic" ? "fonts-ipafont-gothic" : "fonts-dejavu-core";
}

// A missing font fails the test: the install step brings both.
GlyphShape shapeOf(const std::string& family, char32_t character) {
    EXPECT_TRUE(outlineFamilyInstalled(family))
        << "the font \"" << family << "\" is not installed (Debian package " << installHint(family)
        << ", see scripts/install-deps.sh)";
    FontGlyph glyph = fontGlyph(family, character);
    EXPECT_EQ(glyph.status, FontGlyph::Found) << utf8OfCharacter(character);
    return makeGlyphShape(glyph.outline);
}

std::string nameOf(const std::string& family, char32_t character) {
    return family + " " + utf8OfCharacter(character);
}

TEST(FontShapes, EveryGlyphGivesASoundShape) {
    const std::pair<std::string, std::string> sets[] = {
        {"DejaVu Sans", latin},
        {"IPAGothic", std::string(latin) + japanese},
    };
    for (const auto& [family, characters] : sets) {
        for (char32_t c : charactersOfUtf8(characters)) {
            expectSound(shapeOf(family, c), nameOf(family, c));
        }
    }
}

TEST(FontShapes, DejaVuSansCapitalsAndDigitsCoverTheirGlyphs) {
    for (char32_t c : charactersOfUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
        GlyphShape made = shapeOf("DejaVu Sans", c);
        EXPECT_GE(made.intersectionOverUnion, 0.95) << nameOf("DejaVu Sans", c);
    }
}

TEST(FontShapes, WhatAFontCannotGiveIsSaid) {
    EXPECT_EQ(fontGlyph("DejaVu Sans", U'あ').status, FontGlyph::NotInFont);
    EXPECT_EQ(fontGlyph("DejaVu Sans", U'\U0002000B').status, FontGlyph::NotInFont);
    EXPECT_EQ(fontGlyph("No Such Family Anywhere", U'A').status, FontGlyph::NoSuchFont);
    FontGlyph space = fontGlyph("IPAGothic", U' ');
    ASSERT_EQ(space.status, FontGlyph::Found);
    EXPECT_EQ(makeGlyphShape(space.outline).refusal, editorText::noOutline);
}

// A ring of `corners` points about (x, y), counter-clockwise.
Ring circle(double x, double y, double radius, int corners) {
    Ring ring;
    for (int i = 0; i < corners; ++i) {
        double a = 2 * M_PI * i / corners;
        ring.push_back({x + radius * std::cos(a), y + radius * std::sin(a)});
    }
    return ring;
}

double areaOf(const std::vector<Ring>& rings) {
    double area = 0;
    for (const Ring& ring : rings) {
        area += doubledArea(ring) / 2;
    }
    return area;
}

// Fonts may draw a glyph of overlapping strokes, filled by the nonzero rule:
// the union is what they fill together, the filled side on the left.
TEST(FontShapes, ContoursThatCrossAreUnitedAsTheyFill) {
    struct Case {
        const char* what;
        std::vector<Ring> rings;
        size_t contours;
        double area;
        bool apart; // no contour touches another
    };
    Ring square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    Ring turned{{0, 100}, {100, 100}, {100, 0}, {0, 0}}; // clockwise
    Ring overlapping{{50, 50}, {150, 50}, {150, 150}, {50, 150}};
    Ring inside{{25, 25}, {75, 25}, {75, 75}, {25, 75}};
    Ring hole{{25, 25}, {25, 75}, {75, 75}, {75, 25}}; // against the square: cut out
    Ring touching{{100, 0}, {200, 0}, {200, 100}, {100, 100}};
    Ring corner{{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    const Case cases[] = {
        {"two overlapping squares", {square, overlapping}, 1, 17500, true},
        {"a square inside another", {square, inside}, 1, 10000, true},
        {"a square with a hole", {square, hole}, 2, 7500, true},
        {"a square drawn clockwise", {turned}, 1, 10000, true},
        {"two squares along one edge", {square, touching}, 1, 20000, true},
        {"two squares at one corner", {square, corner}, 2, 20000, false},
        {"the same square twice", {square, square}, 1, 10000, true},
    };
    for (const Case& c : cases) {
        std::vector<Ring> united = unitedRings(c.rings);
        EXPECT_EQ(united.size(), c.contours) << c.what;
        EXPECT_NEAR(areaOf(united), c.area, 1e-6) << c.what;
        EXPECT_EQ(ringsCross(united), !c.apart) << c.what;
    }
    std::vector<Ring> circles =
        unitedRings({circle(300, -500, 300, 96), circle(700, -500, 300, 96)});
    ASSERT_EQ(circles.size(), 1u);
    // Two circles of 300 whose centres stand 400 apart overlap in a lens.
    double lens =
        2 * 300.0 * 300.0 * std::acos(200.0 / 300) - 200 * 2 * std::sqrt(300.0 * 300 - 200 * 200);
    EXPECT_NEAR(areaOf(circles), 2 * M_PI * 300 * 300 - lens, 0.01 * M_PI * 300 * 300);
    GlyphOutline outline;
    for (const Ring& ring : {circle(300, -500, 300, 96), circle(700, -500, 300, 96)}) {
        OutlineContour contour{ring.front(), {}};
        for (size_t i = 1; i < ring.size(); ++i) {
            contour.segments.push_back({OutlineSegment::Line, {}, {}, ring[i]});
        }
        outline.contours.push_back(contour);
    }
    outline.capHeight = 1000;
    // As a glyph of such strokes comes from the font.
    GlyphOutline united = unitedWhereCrossing(outline);
    EXPECT_EQ(united.contours.size(), 1u);
    EXPECT_EQ(united.capHeight, 1000);
    GlyphShape made = makeGlyphShape(united);
    expectSound(made, "two circles");
    EXPECT_EQ(made.shape.figures.size(), 1u);
}

class FontShapesInTheFile : public IniFileTest {};

// Written as the editor writes them, the records are read by the viewer's
// loader into the slots as they are.
TEST_F(FontShapesInTheFile, TheViewersLoaderReadsThem) {
    const std::pair<std::string, char32_t> glyphs[] = {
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
