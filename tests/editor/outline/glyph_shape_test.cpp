// Shapes made from hand-made outlines: exact where the outline allows it,
// the point budget shared out by what each contour loses, the figures the
// model cannot hold left out (and said so), and every shape made keeping
// the viewer's rules and reading back through its record reader.
#include "editor/outline/glyph_shape.h"

#include "editor/model/editor_texts.h"
#include "editor/outline/cell_outline.h"
#include "tests/editor/edit_shape_print.h"
#include "tests/editor/outline/hand_outlines.h"
#include "tests/editor/outline/sound_shape.h"
#include "viewer/shapes/shape_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Builds glyphs from rectangles, circles and polygons, passes them to makeGlyphShape and compares
// the result with figures worked out by hand. The result carries the shape, a match score, a
// counter for each reason a contour was left out, and a refusal text when no shape was made.
// Shapes that were made go through expectSound before their details are examined. The inputs
// mostly have whole-unit corners, so an expected area or score can be calculated exactly; the
// others probe rounding, limits and odd geometry.
int64_t figureArea(const Figure& figure) {
    int64_t twice = 0;
    size_t n = figure.points.size();
    for (size_t i = 0; i < n; ++i) {
        const GridPoint& a = figure.points[i];
        // The remainder pairs the last point with the first, which adds the closing edge; an empty
        // figure never enters the loop and has area 0.
        const GridPoint& b = figure.points[(i + 1) % n];
        twice += int64_t{a.x} * b.y - int64_t{b.x} * a.y;
    }
    // The sign of the sum only tells the direction of the points, so it is dropped. The halving
    // truncates: a right triangle with legs of 7 gives 49 / 2 = 24, not 24.5.
    return std::abs(twice) / 2;
}

// Counts the figures that are not windows; a window carries outerNumber 0.
int outerCount(const EditShape& shape) {
    return static_cast<int>(std::count_if(shape.figures.begin(), shape.figures.end(),
                                          [](const Figure& f) { return f.outerNumber != 0; }));
}

TEST(GlyphShape, ASquareWithASquareWindowIsMadeExactly) {
    GlyphShape made =
        makeGlyphShape(glyphOf({rectangle(0, 0, 80, 100), rectangle(20, 30, 60, 70, true)}));
    expectSound(made, "square");
    // The ink is 80 wide, so x moves by -40 and y by -50: the window corner (20, 30) becomes (-20,
    // -20). The window is drawn clockwise but expected counter-clockwise, like the outer figure.
    EXPECT_EQ(made.shape, (EditShape{1,
                                     {{1, {{-40, -50}, {40, -50}, {40, 50}, {-40, 50}}},
                                      {0, {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}}}}));
    EXPECT_NEAR(made.intersectionOverUnion, 1, 1e-12);
}

TEST(GlyphShape, ARingSharesThePointsByWhatEachCircleLoses) {
    GlyphOutline ring = glyphOf({circle(50, 50, 50), circle(50, 50, 28, true)});
    GlyphShape made = makeGlyphShape(ring);
    expectSound(made, "ring");
    ASSERT_EQ(made.shape.figures.size(), 2u);
    // The area a polygon of n points loses on a circle of radius r grows as r * r / n / n. Evening
    // out the loss per point for radii 50 and 28 gives about 27 and 18 points. The checks below
    // ask for at least 25 against 20, which an even split of 45 would fail.
    size_t outer = made.shape.figures[0].points.size();
    size_t window = made.shape.figures[1].points.size();
    EXPECT_EQ(outer + window, 45u);
    // The larger circle loses more per point taken away, so it keeps more.
    EXPECT_GT(outer, window + 3);
    EXPECT_GT(made.intersectionOverUnion, 0.98);
    EXPECT_EQ(makeGlyphShape(ring).shape, made.shape); // the same on every run
}

TEST(GlyphShape, OfFivePiecesTheFourLargestAreKept) {
    // The areas are 900, 625, 400, 225 and 100, so the last piece is the one to go. The ink runs
    // from 0 to 90, its middle is 45, and the corners stay on whole units.
    GlyphShape made = makeGlyphShape(
        glyphOf({rectangle(0, 0, 30, 30), rectangle(35, 0, 60, 25), rectangle(65, 0, 85, 20),
                 rectangle(0, 50, 15, 65), rectangle(80, 50, 90, 60)}));
    expectSound(made, "five pieces");
    EXPECT_EQ(made.droppedPieces, 1);
    std::vector<int64_t> areas;
    for (const Figure& figure : made.shape.figures) {
        EXPECT_EQ(figure.points.size(), 4u);
        areas.push_back(figureArea(figure));
    }
    // The comparison is ordered, so it also requires the figures to run from the largest to the
    // smallest.
    EXPECT_EQ(areas, (std::vector<int64_t>{900, 625, 400, 225}));
    EXPECT_EQ(
        (std::vector<int>{made.shape.figures[0].outerNumber, made.shape.figures[3].outerNumber}),
        (std::vector<int>{1, 4}));
    EXPECT_NEAR(made.intersectionOverUnion, 2150.0 / 2250, 1e-9);
}

struct IslandCase {
    const char* name;
    GlyphOutline glyph;
    int outerFigures;
    // The rings added and subtracted in turn from the outside in, before any slit is cut.
    double glyphArea;
    int slits; // each one unit wide through a wall 10 thick
};

TEST(GlyphShape, AFigureInAWindowStandsOnItsOwnBehindASlit) {
    // A slit removes 1 x 10 = 10 units. The first case keeps 5190 of 5200, the second 5980 of
    // 6000.
    const IslandCase cases[] = {
        {"回",
         glyphOf({rectangle(0, 0, 100, 100), rectangle(10, 10, 90, 90, true),
                  rectangle(30, 30, 70, 70)}),
         2, 10000 - 6400 + 1600, 1},
        {"回 in 回",
         glyphOf({rectangle(0, 0, 100, 100), rectangle(10, 10, 90, 90, true),
                  rectangle(20, 20, 80, 80), rectangle(30, 30, 70, 70, true),
                  rectangle(40, 40, 60, 60)}),
         3, 10000 - 6400 + 3600 - 1600 + 400, 2},
    };
    for (const IslandCase& c : cases) {
        GlyphShape made = makeGlyphShape(c.glyph);
        expectSound(made, c.name);
        EXPECT_EQ(made.droppedIslands, 0) << c.name;
        EXPECT_EQ(outerCount(made.shape), c.outerFigures) << c.name;
        // Together with the count above, this says that no separate window figure is left: the
        // slit joins each window to the edge of the figure around it.
        EXPECT_EQ(made.shape.figures.size(), size_t(c.outerFigures)) << c.name;
        EXPECT_NEAR(made.intersectionOverUnion, (c.glyphArea - 10 * c.slits) / c.glyphArea, 1e-9)
            << c.name;
    }
}

TEST(GlyphShape, BeyondThirteenContoursTheSmallestWindowsGive) {
    GlyphOutline glyph = glyphOf({rectangle(0, 0, 100, 100)});
    // Fourteen triangular windows of sides 5 to 18, in a 4 x 4 pattern.
    for (int k = 0; k < 14; ++k) {
        // The integer division k / 4 picks the row. Cells are 24 apart and the largest side is 18,
        // so neighbouring windows stay at least 6 apart; the last one, at (28, 76), reaches up to
        // 94 and stays inside the square.
        double left = 4 + 24 * (k % 4), bottom = 4 + 24 * (k / 4);
        double side = 5 + k;
        // Up first and then across is clockwise, the direction of a window.
        glyph.contours.push_back(
            polygonContour({{left, bottom}, {left, bottom + side}, {left + side, bottom}}));
    }
    GlyphShape made = makeGlyphShape(glyph);
    expectSound(made, "fourteen windows");
    // One outer figure and fourteen windows make 15 contours, two more than fit.
    EXPECT_EQ(made.droppedWindows, 2);
    ASSERT_EQ(made.shape.figures.size(), 13u);
    // Figure 0 is the outer square, so the search for the smallest window starts at 1.
    int64_t smallest = figureArea(made.shape.figures[1]);
    for (size_t f = 1; f < 13; ++f) {
        EXPECT_EQ(made.shape.figures[f].outerNumber, 0);
        smallest = std::min(smallest, figureArea(made.shape.figures[f]));
    }
    EXPECT_EQ(smallest, 7 * 7 / 2); // the windows of sides 5 and 6 gave way
}

TEST(GlyphShape, AContourTooSmallForItsPointsGoes) {
    // The ink is 60.5 wide with its middle at 30.25, so the speck spans x from 29.75 to 30.25.
    // Rounded to the nearest unit both sides fall on 30 and no width is left.
    GlyphShape made =
        makeGlyphShape(glyphOf({rectangle(0, 0, 40, 100), rectangle(60, 50, 60.5, 50.5)}));
    expectSound(made, "speck");
    EXPECT_EQ(made.shape.figures.size(), 1u);
    EXPECT_EQ(made.droppedSmall, 1);
}

// Where strokes run closer than a unit, rounding would let lines meet; the
// shape keeps them apart.
TEST(GlyphShape, FiguresCloserThanAUnitAreKeptApart) {
    // Plain rounding would make each pair touch. The bars' facing edges lie at -0.3 and 0.3 and
    // both round to 0; the window's left edge at -39.6 rounds onto the outer edge at -40; two
    // corners of the slanted bar round onto the square's corner at (-15, -20).
    const std::pair<const char*, GlyphOutline> cases[] = {
        {"two bars 0.6 apart", glyphOf({rectangle(0, 0, 40, 100), rectangle(40.6, 0, 80.6, 100)})},
        {"a window 0.4 inside its outer figure",
         glyphOf({rectangle(0, 0, 80, 100), rectangle(0.4, 10, 70, 90, true)})},
        {"a slanted bar passing 0.3 from a corner",
         glyphOf({rectangle(0, 0, 30, 30),
                  polygonContour({{30.3, 30.0}, {90, 80}, {85, 85}, {30.1, 30.4}})})},
    };
    for (const auto& [name, glyph] : cases) {
        GlyphShape made = makeGlyphShape(glyph);
        expectSound(made, name);
        // Keeping them apart must not be done by merging the two figures or dropping one.
        EXPECT_EQ(made.shape.figures.size(), 2u) << name;
        EXPECT_GT(made.intersectionOverUnion, 0.9) << name;
    }
}

TEST(GlyphShape, AnOutlineWithoutAFaceGivesNoShape) {
    // The line runs out and back over the same points, so it has a contour but encloses nothing.
    const std::pair<const char*, GlyphOutline> cases[] = {
        {"no contour (a space)", glyphOf({})},
        {"only a line", glyphOf({polygonContour({{0, 0}, {10, 10}, {20, 20}})})},
    };
    for (const auto& [name, glyph] : cases) {
        GlyphShape made = makeGlyphShape(glyph);
        EXPECT_FALSE(made.made) << name;
        EXPECT_EQ(made.refusal, editorText::noOutline) << name;
    }
}

TEST(GlyphShape, AnOutlineOfTooManyPiecesIsRefused) {
    OutlineContour zigzag{{0, 0}, {}};
    // One segment more than maxOutlinePoints. The height alternates between 1 and 0, so no two
    // neighbouring segments lie in one line and could be taken as one.
    for (int k = 1; k <= maxOutlinePoints + 1; ++k) {
        zigzag.segments.push_back({OutlineSegment::Line, {}, {}, {k * 0.005, double(k % 2)}});
    }
    EXPECT_EQ(makeGlyphShape(glyphOf({zigzag})).refusal, editorText::outlineTooComplex);
}

// Outlines no font should have: whatever comes of them keeps the rules (a
// figure eight encloses no area as a whole, so it has no face at all).
TEST(GlyphShape, OddOutlinesGiveASoundShapeOrNone) {
    // The two halves of the figure eight run in opposite directions, and their signed areas of
    // 1500 cancel to 0. The needle covers an area of 1 over a length of 100, beside a rectangle
    // that can carry a shape alone.
    const std::pair<const char*, GlyphOutline> cases[] = {
        {"a figure eight", glyphOf({polygonContour({{0, 0}, {60, 100}, {60, 0}, {0, 100}})})},
        {"two squares overlapping", glyphOf({rectangle(0, 0, 60, 60), rectangle(30, 30, 90, 90)})},
        {"a window outside its figure",
         glyphOf({rectangle(0, 0, 40, 100), rectangle(50, 0, 90, 40, true)})},
        {"a needle",
         glyphOf({polygonContour({{0, 0}, {100, 0.01}, {0, 0.02}}), rectangle(0, 20, 40, 100)})},
    };
    for (const auto& [name, glyph] : cases) {
        GlyphShape made = makeGlyphShape(glyph);
        // Either outcome is accepted, but a refusal must give one of the two reasons below; being
        // too complex would be wrong for outlines this short.
        if (made.made) {
            expectSound(made, name);
        } else {
            EXPECT_TRUE(made.refusal == editorText::noShapeFromGlyph ||
                        made.refusal == editorText::noOutline)
                << name << ": " << made.refusal;
        }
    }
}

} // namespace
