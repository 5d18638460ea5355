/*
 * Checks the geometric rules for shapes by building small figures and comparing the rule that
 * checkShapeRules names with the expected one. shapeOf turns lists of points into a numbered
 * ShapeRecord, and the with... helpers then damage a copy where a plain list of figures cannot
 * express the fault. The tables cover finished shapes, shapes still being drawn with
 * OpenLines::Allowed, and coordinates at the ends of their range. Further tests cover the search
 * for the outer figure around another, the largest figure counts and the message for a rule.
 */
#include "viewer/shapes/shape_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The points run in drawing order and the last one joins back to the first, so the closing edge is
// not listed.
struct FigurePoints {
    bool outer;
    std::vector<std::pair<int, int>> points;
};

// A shape of the given figures, numbered in the order given; outer figures
// take h1 upwards, unused entries hold 0.
ShapeRecord shapeOf(const std::vector<FigurePoints>& figures) {
    // The counts in the record double as running totals, so it must be zeroed before the loop. For
    // the big square and the small hole this gives the ranges 1-4 and 5-8, header[5] = 2 and
    // header[1] = 1.
    ShapeRecord shape;
    std::memset(&shape, 0, sizeof shape);
    int outerCount = 0;
    for (const FigurePoints& figure : figures) {
        int contour = ++shape.header[5];
        shape.contourFirst[contour] = shape.pointCount + 1;
        for (auto [x, y] : figure.points) {
            ++shape.pointCount;
            shape.x[shape.pointCount] = x;
            shape.y[shape.pointCount] = y;
        }
        shape.contourLast[contour] = shape.pointCount;
        if (figure.outer) {
            // An outer figure is entered by the number of its first point, not by its contour
            // number: a second outer figure after a square gets 5. Only header[1] to header[4] are
            // free for this, since header[5] holds the contour count, so at most four outer
            // figures may be passed.
            shape.header[++outerCount] = shape.contourFirst[contour];
        }
    }
    return shape;
}

const FigurePoints bigSquare{true, {{40, 40}, {40, -40}, {-40, -40}, {-40, 40}}};
// Lies 30 units inside bigSquare on each side, so the pair keeps the rules. Other cases reuse its
// points as an outer figure.
const FigurePoints smallHole{false, {{10, 10}, {10, -10}, {-10, -10}, {-10, 10}}};

struct RuleCase {
    const char* what;
    ShapeRecord shape;
    ShapeRule expected;
};

// Changes the count alone and leaves the ranges ending at point 8. The case with 46 points
// therefore also expects the count to be reported ahead of the ranges that no longer fit it.
ShapeRecord withPointCount(ShapeRecord shape, int count) {
    shape.pointCount = count;
    return shape;
}

// Ranges stay as they were, so with 14 contours the entries from 3 on are still 0; the number of
// figures has to be named before those ranges.
ShapeRecord withContourCount(ShapeRecord shape, int count) {
    shape.header[5] = count;
    return shape;
}

// With eight points and a first range of 1-4, a second range of 4-8 uses point 4 twice, 6-8 leaves
// out point 5, and 5-9 runs past the last point.
ShapeRecord withRange(ShapeRecord shape, int contour, int first, int last) {
    shape.contourFirst[contour] = first;
    shape.contourLast[contour] = last;
    return shape;
}

// Pairs each shape with the one rule to be named. Some shapes break several, so the table also
// fixes which rule wins: the ranges with a point left out, for example, must be reported as broken
// before any geometry is looked at.
std::vector<RuleCase> ruleCases() {
    const ShapeRecord squareWithHole = shapeOf({bigSquare, smallHole});
    // Several cases turn on a single point. In the wrap-around case the last point (40, 40), the
    // first (0, 40) and the second (-40, 40) share the line y = 40, which a check without the
    // closing edge would miss. The corner touching its own edge is (40, -39), on the edge from
    // (40, 40) to (40, -40). The two holes sharing an edge meet along x = 10 between y = -10 and
    // 10.
    return {
        {"square with a hole", squareWithHole, ShapeRule::Kept},
        {"triangle", shapeOf({{true, {{0, 30}, {30, -30}, {-30, -30}}}}), ShapeRule::Kept},
        // The ray from the hole's first point runs through the diamond's
        // corner (40, 0): counted once, the hole is inside.
        {"hole level with a corner",
         shapeOf({{true, {{40, 0}, {0, -40}, {-40, 0}, {0, 40}}},
                  {false, {{-10, 0}, {0, -10}, {10, 0}, {0, 10}}}}),
         ShapeRule::Kept},
        {"hole in the second outer figure",
         shapeOf({{true, {{-10, 10}, {-10, -10}, {-40, -10}, {-40, 10}}},
                  {true, {{40, 40}, {40, -40}, {0, -40}, {0, 40}}},
                  {false, {{30, 10}, {30, -10}, {10, -10}, {10, 10}}}}),
         ShapeRule::Kept},

        {"46 points", withPointCount(squareWithHole, 46), ShapeRule::TooManyPoints},
        {"no contour", withContourCount(squareWithHole, 0), ShapeRule::NoFigure},
        {"14 contours", withContourCount(squareWithHole, 14), ShapeRule::TooManyFigures},
        {"ranges overlap", withRange(squareWithHole, 2, 4, 8), ShapeRule::ContourRangesBroken},
        {"a point left out", withRange(squareWithHole, 2, 6, 8), ShapeRule::ContourRangesBroken},
        {"range beyond N", withRange(squareWithHole, 2, 5, 9), ShapeRule::ContourRangesBroken},
        {"range from 0", withRange(squareWithHole, 1, 0, 4), ShapeRule::ContourRangesBroken},
        {"x below -9999", shapeOf({{true, {{10, 0}, {-10000, -10}, {0, 10}}}}),
         ShapeRule::CoordinateOutOfRange},
        {"y below -9999", shapeOf({{true, {{10, 0}, {0, -10000}, {0, 10}}}}),
         ShapeRule::CoordinateOutOfRange},
        {"two-point hole", shapeOf({bigSquare, {false, {{10, 10}, {-10, -10}}}}),
         ShapeRule::FigureTooSmall},
        {"point on an edge", shapeOf({{true, {{40, 40}, {40, 0}, {40, -40}, {-40, -40}}}}),
         ShapeRule::PointsInLine},
        {"in line across the wrap-around",
         shapeOf({{true, {{0, 40}, {-40, 40}, {-40, -40}, {40, 40}}}}), ShapeRule::PointsInLine},
        {"point repeated", shapeOf({{true, {{40, 40}, {40, 40}, {40, -40}, {-40, -40}}}}),
         ShapeRule::PointsInLine},
        {"bow tie", shapeOf({{true, {{40, 40}, {-40, -40}, {40, -40}, {-40, 40}}}}),
         ShapeRule::FigureCrossesItself},
        {"corner touching its own edge",
         shapeOf({{true, {{40, 40}, {40, -40}, {-40, -40}, {-40, 30}, {40, -40 + 1}, {0, 40}}}}),
         ShapeRule::FigureCrossesItself},
        {"outer figures cross", shapeOf({bigSquare, {true, {{60, 60}, {60, 0}, {0, 0}, {0, 60}}}}),
         ShapeRule::OuterFiguresTouch},
        {"outer figures share a corner",
         shapeOf({bigSquare, {true, {{80, 80}, {80, 40}, {40, 40}, {40, 80}}}}),
         ShapeRule::OuterFiguresTouch},
        {"hole corner on the outline",
         shapeOf({bigSquare, {false, {{40, 0}, {20, -10}, {20, 10}}}}),
         ShapeRule::InnerFigureTouches},
        {"holes share an edge",
         shapeOf({bigSquare, smallHole, {false, {{30, 10}, {30, -10}, {10, -10}, {10, 10}}}}),
         ShapeRule::InnerFigureTouches},
        {"outer figure inside another", shapeOf({bigSquare, {true, smallHole.points}}),
         ShapeRule::OuterFigureEnclosed},
        {"outer figure inside a hole",
         shapeOf({bigSquare,
                  {false, {{30, 30}, {30, -30}, {-30, -30}, {-30, 30}}},
                  {true, smallHole.points}}),
         ShapeRule::OuterFigureEnclosed},
        {"no outer figure", shapeOf({{false, bigSquare.points}}), ShapeRule::InnerFigureOutside},
        // The hole lies within the U's bounding box but in its notch.
        {"hole in a notch",
         shapeOf({{true,
                   {{40, 40},
                    {40, -40},
                    {-40, -40},
                    {-40, 40},
                    {-20, 40},
                    {-20, -20},
                    {20, -20},
                    {20, 40}}},
                  {false, {{10, 30}, {10, 0}, {-10, 0}, {-10, 30}}}}),
         ShapeRule::InnerFigureOutside},
        {"hole inside a hole",
         shapeOf({bigSquare, {false, {{30, 30}, {30, -30}, {-30, -30}, {-30, 30}}}, smallHole}),
         ShapeRule::InnerFigureEnclosed},
    };
}

TEST(ShapeRules, EachBrokenRuleIsNamed) {
    for (const RuleCase& c : ruleCases()) {
        // The casts to int make a failure print the numbers of the two rules.
        EXPECT_EQ(static_cast<int>(checkShapeRules(c.shape)), static_cast<int>(c.expected))
            << c.what;
    }
}

// While a shape is drawn, a line of one or two points is allowed, and its
// points and edge keep the rules of every other figure.
TEST(ShapeRules, OpenLinesWhileDrawing) {
    // Each shape has a figure of one or two points, and the expected value applies only while open
    // lines are allowed. Such a figure must still be placed correctly: a hole begun at (50, 50)
    // lies outside the square that ends at 40.
    const struct {
        const char* what;
        ShapeRecord shape;
        ShapeRule expected;
    } cases[] = {
        {"a first point alone", shapeOf({{true, {{0, 0}}}}), ShapeRule::Kept},
        {"a hole begun inside", shapeOf({bigSquare, {false, {{10, 10}, {-10, -10}}}}),
         ShapeRule::Kept},
        {"a hole begun outside", shapeOf({bigSquare, {false, {{50, 50}}}}),
         ShapeRule::InnerFigureOutside},
        {"a hole's edge across the outline", shapeOf({bigSquare, {false, {{10, 10}, {50, 10}}}}),
         ShapeRule::InnerFigureTouches},
        {"a hole's point on the outline", shapeOf({bigSquare, {false, {{40, 10}}}}),
         ShapeRule::InnerFigureTouches},
        {"an outer figure begun in another", shapeOf({bigSquare, {true, {{0, 0}}}}),
         ShapeRule::OuterFigureEnclosed},
        {"two points in one place", shapeOf({bigSquare, {false, {{10, 10}, {10, 10}}}}),
         ShapeRule::PointsInLine},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(checkShapeRules(c.shape, OpenLines::Allowed)),
                  static_cast<int>(c.expected))
            << c.what;
        // Without the allowance the same shapes must fail for their size, even where a point is
        // also misplaced or repeated, so the size is named before the position.
        EXPECT_EQ(static_cast<int>(checkShapeRules(c.shape)),
                  static_cast<int>(ShapeRule::FigureTooSmall))
            << c.what;
    }
}

// Coordinates run from -9999 up to 2147483647, so differences reach 2^31 +
// 9998 and the turn values' products 2^62: the checks must stay exact there,
// where a double would already round a turn of 1 to 0.
TEST(ShapeRules, FarCoordinatesAreCheckedExactly) {
    constexpr int far = INT32_MAX;
    // The sum far + least cannot overflow because the signs differ, and it is even, so half of it,
    // 1073736824, is exact and the midpoint used below lies precisely on the diagonal.
    constexpr int least = -9999;
    // Consecutive Fibonacci numbers: the triangle's turns are all +-1.
    constexpr int f44 = 701408733, f45 = 1134903170, f46 = 1836311903;
    // The largest square the coordinates allow; its sides are 2147493646 long, which no longer
    // fits in 32 bits.
    const FigurePoints widest{true, {{far, far}, {far, least}, {least, least}, {least, far}}};
    // The thin triangle's turn is f45 * f45 - f44 * f46 = 1. Both products are about 1.29e18,
    // where neighbouring doubles are 256 apart, so only whole-number arithmetic tells it from a
    // straight line. The last hole is within the triangle's bounding box but beyond its long side
    // from (least, far) to (far, 0), so a box test alone would wrongly accept it.
    const RuleCase cases[] = {
        {"a triangle out to 2147483647", shapeOf({{true, {{far, 0}, {0, least}, {least, far}}}}),
         ShapeRule::Kept},
        {"nearly in line, far out", shapeOf({{true, {{0, 0}, {f45, f44}, {f46, f45}}}}),
         ShapeRule::Kept},
        {"in line across the whole range",
         shapeOf({{true,
                   {{far, far},
                    {(far + least) / 2, (far + least) / 2},
                    {least, least},
                    {far, least}}}}),
         ShapeRule::PointsInLine},
        {"hole in the far corner of the widest square",
         shapeOf({widest, {false, {{far - 1, far - 1}, {far - 1, far - 3}, {far - 3, far - 3}}}}),
         ShapeRule::Kept},
        {"hole corner on the widest square's outline",
         shapeOf({widest, {false, {{far, far - 2}, {far - 1, far - 3}, {far - 3, far - 3}}}}),
         ShapeRule::InnerFigureTouches},
        {"hole in the far corner, outside the triangle",
         shapeOf({{true, {{far, 0}, {0, least}, {least, far}}},
                  {false, {{far - 1, far - 1}, {far - 1, far - 3}, {far - 3, far - 3}}}}),
         ShapeRule::InnerFigureOutside},
    };
    for (const RuleCase& c : cases) {
        EXPECT_EQ(static_cast<int>(checkShapeRules(c.shape)), static_cast<int>(c.expected))
            << c.what;
    }
}

TEST(ShapeRules, TheOuterFigureAroundAFigure) {
    // The fourth figure is a single point left of everything else, so the lookup also has to work
    // on a shape that is not finished.
    const ShapeRecord shape = shapeOf({{true, {{-10, 10}, {-10, -10}, {-40, -10}, {-40, 10}}},
                                       {true, {{40, 40}, {40, -40}, {0, -40}, {0, 40}}},
                                       {false, {{30, 10}, {30, -10}, {10, -10}, {10, 10}}},
                                       {false, {{-60, 0}}}});
    // Figure 3 spans x from 10 to 30 and so lies in the second figure, which spans 0 to 40. The
    // answer 0 stands for none: figure 1 is an outer one itself, figure 4 lies outside both, and
    // there is no figure 5.
    EXPECT_EQ(enclosingOuterFigure(shape, 3), 2);
    EXPECT_EQ(enclosingOuterFigure(shape, 1), 0);
    EXPECT_EQ(enclosingOuterFigure(shape, 4), 0);
    EXPECT_EQ(enclosingOuterFigure(shape, 5), 0);
}

TEST(ShapeRules, FigureCountsUpToTheLimits) {
    // One outer figure with twelve triangular holes, and four outer figures
    // with nine: 13 contours, 40 and 39 points.
    std::vector<FigurePoints> oneOuter{{true, {{60, 40}, {60, -40}, {-60, -40}, {-60, 40}}}};
    for (int i = 0; i < 12; ++i) {
        // Holes are 6 wide and start 10 apart, which leaves gaps of 4. The first starts at -58 and
        // the last ends at 52 + 6 = 58, so both stay 2 clear of the outline at -60 and 60.
        int x = -58 + 10 * i;
        oneOuter.push_back({false, {{x, 10}, {x + 6, 0}, {x, -10}}});
    }
    EXPECT_EQ(static_cast<int>(checkShapeRules(shapeOf(oneOuter))),
              static_cast<int>(ShapeRule::Kept));

    std::vector<FigurePoints> fourOuter;
    for (int o = 0; o < 4; ++o) {
        // Each triangle is 90 wide in a step of 100, so neighbours stay 10 apart. Four is also as
        // many outer figures as shapeOf can enter in the header.
        int left = -200 + 100 * o;
        fourOuter.push_back({true, {{left + 90, 40}, {left + 90, -40}, {left, -40}}});
    }
    for (int i = 0; i < 9; ++i) {
        // The remainder chooses the outer triangle and the quotient the place within it, 8 apart
        // for holes 6 wide. The first triangle gets three holes, the others two; hole i = 8 starts
        // at -200 + 60 + 16 = -124 and ends at -118, short of the edge at -110.
        int left = -200 + 100 * (i % 4) + 60 + 8 * (i / 4);
        fourOuter.push_back({false, {{left + 6, 0}, {left + 6, -20}, {left, -20}}});
    }
    EXPECT_EQ(static_cast<int>(checkShapeRules(shapeOf(fourOuter))),
              static_cast<int>(ShapeRule::Kept));
}

TEST(ShapeRules, EditorMessages) {
    struct MessageCase {
        ShapeRule rule;
        const char* message;
    };
    // Touching and being enclosed share one message, both for outer and for inner figures. A kept
    // shape and broken ranges have no message, which is written as a null pointer.
    const MessageCase cases[] = {
        {ShapeRule::TooManyPoints, "ポイント数が 45 を越えます"},
        {ShapeRule::TooManyFigures, "最大数１２を越えます"},
        {ShapeRule::FigureTooSmall, "面の構成されない座標があります（３ポイント以下）"},
        {ShapeRule::PointsInLine, "直線が３ポイント以上で構成されています"},
        {ShapeRule::FigureCrossesItself, "面が構成されなくなります"},
        {ShapeRule::OuterFiguresTouch, "※独立図形はお互いに重なってはなりません！"},
        {ShapeRule::OuterFigureEnclosed, "※独立図形はお互いに重なってはなりません！"},
        {ShapeRule::InnerFigureTouches,
         "※内側の図形同士及びその外側の独立図形と重なってはなりません！"},
        {ShapeRule::InnerFigureEnclosed,
         "※内側の図形同士及びその外側の独立図形と重なってはなりません！"},
        {ShapeRule::InnerFigureOutside, "※独立で無い場合、必ず図形の内側のﾎﾟｲﾝﾄになります！"},
        {ShapeRule::Kept, nullptr},
        {ShapeRule::ContourRangesBroken, nullptr},
    };
    for (const MessageCase& c : cases) {
        const char* message = shapeRuleMessage(c.rule);
        if (c.message == nullptr) {
            EXPECT_EQ(message, nullptr) << static_cast<int>(c.rule);
        } else {
            // The texts are compared byte for byte, so full-width digits and half-width kana must
            // match exactly, as must the encoding of both strings.
            EXPECT_STREQ(message, c.message) << static_cast<int>(c.rule);
        }
    }
}

} // namespace
