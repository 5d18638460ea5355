/*
 * Turns drags and clicks on the grid into edits of an EditShape. An edit first screens its
 * arguments, then builds a changed copy, and the copy replaces the caller's shape only once the
 * rule check has passed, so a refusal leaves the shape untouched. An outcome with neither a change
 * nor a message means that the gesture did not apply.
 */
#include "editor/model/shape_gestures.h"

#include "editor/model/editor_texts.h"
#include "viewer/shapes/shape_rules.h"

namespace {

ShapeRule rulesOf(const EditShape& shape) {
    return checkShapeRules(shape.toRecord(), OpenLines::Allowed);
}

EditOutcome refused(const char* message) {
    return {false, message != nullptr ? message : ""};
}

EditOutcome refused(ShapeRule rule) {
    return refused(shapeRuleMessage(rule));
}

// Replaces `shape` by `after` when the rules allow it (see the header).
EditOutcome accept(EditShape& shape, EditShape&& after) {
    ShapeRule rule = rulesOf(after);
    // The check reports a single rule, so what is compared is which rule is broken, not how often.
    if (rule != ShapeRule::Kept && rule != rulesOf(shape)) {
        return refused(rule);
    }
    shape = std::move(after);
    return {true, {}};
}

// The same test as in accept but without the replacement, so that addPointAfter can try two places
// before it settles on one.
bool acceptable(const EditShape& before, const EditShape& after) {
    ShapeRule rule = rulesOf(after);
    return rule == ShapeRule::Kept || rule == rulesOf(before);
}

// The points from place.index on move up by one: index 1 in A, B, C gives A, new, B, C. An index
// equal to the number of points appends.
EditShape withPointAt(const EditShape& shape, PointPlace place, GridPoint at) {
    EditShape after = shape;
    std::vector<GridPoint>& points = after.figures[place.figure].points;
    points.insert(points.begin() + place.index, at);
    return after;
}

bool isPoint(const EditShape& shape, int number) {
    return number >= 1 && number <= shape.pointCount();
}

} // namespace

EditOutcome movePoint(EditShape& shape, int number, GridPoint to) {
    // The range test must come first, since point(number) is read only for a number that exists.
    if (!isPoint(shape, number) || shape.point(number) == to) {
        return {};
    }
    EditShape after = shape;
    PointPlace place = after.placeOf(number);
    after.figures[place.figure].points[place.index] = to;
    return accept(shape, std::move(after));
}

EditOutcome addPointAfter(EditShape& shape, int outerNumber, int number, GridPoint at) {
    if (!isPoint(shape, number)) {
        return {};
    }
    PointPlace place = shape.placeOf(number);
    // The point belongs to a line of another outer figure than the chosen one, so the drag is
    // ignored without a message.
    if (shape.ownerOf(place.figure) != outerNumber) {
        return {};
    }
    if (shape.pointCount() >= shapeRecordMaxPoints) {
        return refused(ShapeRule::TooManyPoints);
    }
    EditShape after = withPointAt(shape, {place.figure, place.index + 1}, at);
    if (acceptable(shape, after)) {
        shape = std::move(after);
        return {true, {}};
    }
    // Before the point dragged from, the new point would follow the point
    // before it: the drag went from the larger number of the two.
    if (!shape.isOpen(place.figure) && acceptable(shape, withPointAt(shape, place, at))) {
        return refused(editorText::ascendingOrder);
    }
    // Neither place will do, or the line is open: the message names the rule broken at the place
    // asked for, after the point.
    return refused(rulesOf(after));
}

EditOutcome startLine(EditShape& shape, int outerNumber, GridPoint at) {
    if (outerNumber < 1 || outerNumber > outerFigureLimit) {
        return {};
    }
    if (shape.hasOpenLine()) {
        return refused(ShapeRule::FigureTooSmall);
    }
    if (static_cast<int>(shape.figures.size()) >= shapeRecordMaxContours) {
        return refused(ShapeRule::TooManyFigures);
    }
    if (shape.pointCount() >= shapeRecordMaxPoints) {
        return refused(ShapeRule::TooManyPoints);
    }
    bool outer = shape.outerFigure(outerNumber) < 0;
    EditShape after = shape;
    // Number 0 marks a window. Its owner is not stored here but asked of ownerOf, which is why the
    // new line's place is checked below.
    after.figures.push_back({outer ? outerNumber : 0, {at}});
    // A window of outer figure n must begin inside n, not inside another
    // outer figure, where the rules alone would let it be.
    if (!outer && rulesOf(after) == ShapeRule::Kept &&
        after.ownerOf(static_cast<int>(after.figures.size()) - 1) != outerNumber) {
        return refused(ShapeRule::InnerFigureOutside);
    }
    return accept(shape, std::move(after));
}

EditOutcome deletePoint(EditShape& shape, int number) {
    if (!isPoint(shape, number)) {
        return {};
    }
    if (shape.pointCount() == 1) {
        return refused(editorText::cannotDeleteAll);
    }
    PointPlace place = shape.placeOf(number);
    // Only exactly three is refused: a line of one or two points is still being drawn and may lose
    // them.
    if (shape.figures[place.figure].points.size() == 3) {
        return refused(editorText::noFaceAnyMore);
    }
    EditShape after = shape;
    std::vector<GridPoint>& points = after.figures[place.figure].points;
    points.erase(points.begin() + place.index);
    // The only point of a line takes its figure with it. Another figure remains, because a shape
    // with a single point was refused above.
    if (points.empty()) {
        after.figures.erase(after.figures.begin() + place.figure);
    }
    return accept(shape, std::move(after));
}

EditOutcome deleteFigure(EditShape& shape, int number) {
    if (!isPoint(shape, number)) {
        return {};
    }
    int figure = shape.placeOf(number).figure;
    int outerNumber = shape.figures[figure].outerNumber;
    // What stays is copied into a new shape instead of erasing from a copy, so the index f keeps
    // its meaning for ownerOf throughout the loop.
    EditShape after;
    after.h0 = shape.h0;
    for (int f = 0; f < static_cast<int>(shape.figures.size()); ++f) {
        // For a chosen window outerNumber is 0, so this is false for every figure and the window
        // goes alone.
        bool windowOfIt = outerNumber != 0 && shape.figures[f].outerNumber == 0 &&
                          shape.ownerOf(f) == outerNumber;
        if (f != figure && !windowOfIt) {
            after.figures.push_back(shape.figures[f]);
        }
    }
    if (after.figures.empty()) {
        return refused(editorText::cannotDeleteAll);
    }
    return accept(shape, std::move(after));
}
