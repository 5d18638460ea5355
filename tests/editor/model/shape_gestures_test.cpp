// The grid's gestures as operations on the shape: what records they make,
// and every refusal with its message and the shape left as it was.
#include "editor/model/shape_gestures.h"
#include "tests/editor/edit_shape_print.h"

#include "viewer/shapes/builtin_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Gestures are plain functions that change a shape and return an outcome, and the tests call them
// on shapes built by hand or read from the built-in records. Point numbers start at 1 and run on
// through all figures in order. A figure with outer number 0 is a window of the outer figure
// before it. Accepted gestures are checked in the shape or in the record made from it; refused
// ones are listed in a table with their message, and must leave the shape equal to what it was.
EditShape builtinShape(int number) {
    const char* text = builtinShapeRecords[number - 1];
    ShapeRecord record;
    parseShapeRecord(text, static_cast<int>(std::strlen(text)), &record);
    return editShapeOf(record);
}

// The name goes in as code page 932 bytes, as the file holds it, and the buffer has one byte more
// than the longest value for the terminating zero.
std::string recordText(const EditShape& shape, const char* name = "T") {
    char text[shapeValueMaxLength + 1];
    formatShapeRecord(shape.toRecord(name), text, sizeof text);
    return text;
}

void expectAccepted(const EditOutcome& outcome) {
    EXPECT_TRUE(outcome.changed) << outcome.message;
    EXPECT_EQ(outcome.message, "");
}

// Put together in this order, the square has points 1 to 4, the window 5 to 8 and the triangle 9
// to 11.
const Figure square{1, {{-40, -40}, {40, -40}, {40, 40}, {-40, 40}}};
const Figure window{0, {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}};
const Figure triangleRight{2, {{60, -20}, {90, -20}, {75, 20}}};

TEST(ShapeGestures, LinesDrawnByClicksAndDragsBecomeTheirRecord) {
    EditShape shape;
    shape.h0 = 1;
    // Outer figure 1: a click, then drags from the last point.
    expectAccepted(startLine(shape, 1, {-30, -30}));
    expectAccepted(addPointAfter(shape, 1, 1, {30, -30}));
    expectAccepted(addPointAfter(shape, 1, 2, {0, 40}));
    // A window in it, and outer figure 2 beside it.
    expectAccepted(startLine(shape, 1, {-5, -20}));
    // The window's points are added under outer number 1, the figure that contains it; its own
    // first point is number 4.
    expectAccepted(addPointAfter(shape, 1, 4, {5, -20}));
    expectAccepted(addPointAfter(shape, 1, 5, {0, 0}));
    expectAccepted(startLine(shape, 2, {50, 0}));
    // Three points of the outline and three of the window come first, so figure 2 begins at point
    // 7.
    expectAccepted(addPointAfter(shape, 2, 7, {70, 0}));
    expectAccepted(addPointAfter(shape, 2, 8, {60, 20}));

    // After the point count 9, the header 1,1,7,0,0,3 holds h0, the first points of outer figures
    // 1 and 2, two empty places and the number of contours. The window shows only as the pair 4,6
    // in the contour list.
    EXPECT_EQ(recordText(shape, "\x82\x60"),
              "\x82\x60,9,1,1,7,0,0,3,1,3,4,6,7,9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
              "-30,-30,30,-30,0,40,-5,-20,5,-20,0,0,50,0,70,0,60,20");
    ShapeRecord back;
    std::string text = recordText(shape);
    parseShapeRecord(text.c_str(), static_cast<int>(text.size()), &back);
    EXPECT_EQ(back.fieldCount, 34 + 2 * 9);
    EXPECT_EQ(editShapeOf(back), shape);
}

TEST(ShapeGestures, APointAddedInsideALineRenumbersTheLaterFigures) {
    EditShape shape{1, {square, window, triangleRight}};
    // Point 1 of the square dragged to below its first edge.
    expectAccepted(addPointAfter(shape, 1, 1, {0, -50}));
    ShapeRecord record = shape.toRecord();
    // The new point becomes number 2: the square now runs from 1 to 5, the window from 6 to 9 and
    // the triangle from 10 to 12.
    EXPECT_EQ(record.pointCount, 12);
    EXPECT_EQ(record.contourLast[1], 5);
    EXPECT_EQ(record.contourFirst[2], 6);
    EXPECT_EQ(record.contourFirst[3], 10);
    EXPECT_EQ(record.header[1], 1);
    EXPECT_EQ(record.header[2], 10); // outer figure 2 moved up by one
    EXPECT_EQ(record.x[2], 0);
    EXPECT_EQ(record.y[2], -50);
}

TEST(ShapeGestures, MovedPointsAndDeletedPointsAndFigures) {
    EditShape shape{1, {square, window, triangleRight}};
    expectAccepted(movePoint(shape, 3, {45, 45}));
    EXPECT_EQ(shape.point(3), (GridPoint{45, 45}));
    expectAccepted(deletePoint(shape, 6)); // a corner of the window
    EXPECT_EQ(shape.figures[1].points.size(), 3u);
    // The square goes with its window; the triangle keeps its number 2.
    expectAccepted(deleteFigure(shape, 2));
    // The 2 passed to the deletion is a point number, here a corner of the square, not outer
    // figure 2, which survives.
    ASSERT_EQ(shape.figures.size(), 1u);
    EXPECT_EQ(shape.figures[0], triangleRight);
    ShapeRecord record = shape.toRecord();
    // Place 1 stays empty instead of being closed up, and figure 2 now begins at point 1.
    EXPECT_EQ(record.header[1], 0);
    EXPECT_EQ(record.header[2], 1);
}

// A circle of `count` points of radius 45.
Figure circle(int count) {
    Figure figure{1, {}};
    for (int i = 0; i < count; ++i) {
        double angle = 2 * M_PI * i / count;
        // Rounding to whole grid units keeps the points apart: 45 points on radius 45 lie about
        // 6.3 units from each other.
        figure.points.push_back({static_cast<int32_t>(std::lround(45 * std::cos(angle))),
                                 static_cast<int32_t>(std::lround(45 * std::sin(angle)))});
    }
    return figure;
}

struct RefusalCase {
    const char* what;
    EditShape shape;
    // The gesture is stored as a function so that one loop can run calls with different arguments.
    std::function<EditOutcome(EditShape&)> gesture;
    const char* message;
};

std::vector<RefusalCase> refusalCases() {
    const EditShape squareAlone{1, {square}};
    const EditShape withWindow{1, {square, window}};
    const EditShape twoOuter{1, {square, triangleRight}};
    EditShape openLine = squareAlone;
    // One point inside the square is a window just begun, the unfinished line of the first case.
    openLine.figures.push_back({0, {{0, 0}}});
    return {
        {"a new line while one is unfinished", openLine,
         [](EditShape& s) {
             // The place is outside the square and would suit a second outer figure; the open line
             // is the only obstacle.
             return startLine(s, 2, {70, 70});
         },
         "面の構成されない座標があります（３ポイント以下）"},
        {"a thirteenth window", builtinShape(42),
         [](EditShape& s) {
             return startLine(s, 1, {0, 0});
         },
         "最大数１２を越えます"},
        {"a tenth window among four outer figures", builtinShape(43),
         [](EditShape& s) {
             // A record has 13 contour pairs. Four outer figures and nine windows fill them, so a
             // tenth window is too many although twelve is not reached.
             return startLine(s, 1, {-30, 15});
         },
         "最大数１２を越えます"},
        {"a 46th point", EditShape{1, {circle(45)}},
         [](EditShape& s) {
             // The point lies just outside the edge from (45, 0) to (45, 6), so the figure would
             // stay sound and only the count refuses it.
             return addPointAfter(s, 1, 1, {50, 3});
         },
         "ポイント数が 45 を越えます"},
        {"a new line beyond 45 points", EditShape{1, {circle(45)}},
         [](EditShape& s) {
             return startLine(s, 2, {90, 90});
         },
         "ポイント数が 45 を越えます"},
        // Below the first edge, the new point belongs after point 1: dragged
        // from point 2 it would make the square cross itself.
        {"a point added from the larger number", squareAlone,
         [](EditShape& s) {
             return addPointAfter(s, 1, 2, {0, -50});
         },
         "昇順に追加しなければなりません！"},
        {"a point added across the figure", squareAlone,
         [](EditShape& s) {
             // Between points 1 and 2 the new point would pull both lines through the top edge, at
             // (-8, 40) and (8, 40).
             return addPointAfter(s, 1, 1, {0, 60});
         },
         "面が構成されなくなります"},
        {"a move that makes a bow tie", squareAlone,
         [](EditShape& s) {
             // The line from the moved corner to point 4 would cross the bottom edge at (24, -40).
             return movePoint(s, 3, {40, -60});
         },
         "面が構成されなくなります"},
        {"a move onto the line of its neighbours", squareAlone,
         [](EditShape& s) {
             // The centre lies on the diagonal from point 1 to point 3.
             return movePoint(s, 2, {0, 0});
         },
         "直線が３ポイント以上で構成されています"},
        {"outer figures moved together", twoOuter,
         [](EditShape& s) {
             // Point 5 is the triangle's first corner; at x 30 it would be inside the square,
             // which reaches to 40.
             return movePoint(s, 5, {30, -20});
         },
         "※独立図形はお互いに重なってはなりません！"},
        {"a window across its outline", withWindow,
         [](EditShape& s) {
             // The window's first corner would pass the square's left edge at x -40.
             return movePoint(s, 5, {-50, -10});
         },
         "※内側の図形同士及びその外側の独立図形と重なってはなりません！"},
        {"a window begun outside its outer figure", squareAlone,
         [](EditShape& s) {
             return startLine(s, 1, {60, 60});
         },
         "※独立で無い場合、必ず図形の内側のﾎﾟｲﾝﾄになります！"},
        {"a window of figure 1 begun inside figure 2", twoOuter,
         [](EditShape& s) {
             // The point is inside the triangle, but a window drawn for figure 1 has to lie in
             // figure 1.
             return startLine(s, 1, {75, -10});
         },
         "※独立で無い場合、必ず図形の内側のﾎﾟｲﾝﾄになります！"},
        {"a point of a triangle deleted", EditShape{1, {triangleRight}},
         [](EditShape& s) { return deletePoint(s, 1); }, "面が構成されなくなります！"},
        {"the last point deleted", EditShape{1, {{1, {{0, 0}}}}},
         [](EditShape& s) { return deletePoint(s, 1); }, "全て削除する事は出来ません"},
        {"the last figure deleted", withWindow, [](EditShape& s) { return deleteFigure(s, 1); },
         "全て削除する事は出来ません"},
    };
}

TEST(ShapeGestures, RefusalsLeaveTheShapeAsItWasAndSayWhy) {
    for (RefusalCase& c : refusalCases()) {
        // The gesture works on a copy, so the table's shape remains for the comparison below.
        EditShape shape = c.shape;
        EditOutcome outcome = c.gesture(shape);
        EXPECT_FALSE(outcome.changed) << c.what;
        EXPECT_EQ(outcome.message, c.message) << c.what;
        EXPECT_EQ(shape, c.shape) << c.what;
    }
}

TEST(ShapeGestures, OnlyTheLinesOfTheChosenOuterFigureTakeNewPoints) {
    EditShape shape{1, {square, window, triangleRight}};
    const EditShape before = shape;
    // With "追加（２）" a drag from the square or its window adds nothing.
    EXPECT_FALSE(addPointAfter(shape, 2, 1, {0, -50}).changed);
    // Point 5 is in the window, which carries outer number 0 but belongs to the square, so drawing
    // for figure 2 leaves it alone too.
    EXPECT_FALSE(addPointAfter(shape, 2, 5, {0, -15}).changed);
    EXPECT_EQ(shape, before);
    // With "追加（１）" the window takes one.
    expectAccepted(addPointAfter(shape, 1, 5, {0, -15}));
}

TEST(ShapeGestures, AShapeThatAlreadyBreaksARuleStaysEditable) {
    // Point 2 lies on the line from 1 to 3, as a hand-made record may hold.
    EditShape shape{1, {{1, {{-40, -40}, {0, -40}, {40, -40}, {40, 40}, {-40, 40}}}}};
    // Points 1 to 3 are still in one line after this move, and it is accepted: a fault the shape
    // already had does not block other edits.
    expectAccepted(movePoint(shape, 4, {30, 30}));
    // The move that mends it is taken too.
    expectAccepted(movePoint(shape, 2, {0, -50}));
}

} // namespace
