#include "viewer/shapes/shape_rules.h"

#include "viewer/shapes/plane_geometry.h"

#include <cstdint>

namespace {

using Point = PlanePoint;

// One closed figure: the points first to last of the shape, last joined to
// first.
struct Figure {
    int first;
    int last;
    int size() const { return last - first + 1; }
};

Point pointAt(const ShapeRecord& shape, int k) {
    return {shape.x[k], shape.y[k]};
}

// Point i (0-based, wrapping) of a figure.
Point figurePoint(const ShapeRecord& shape, Figure figure, int i) {
    int n = figure.size();
    return pointAt(shape, figure.first + ((i % n) + n) % n);
}

Figure figureOf(const ShapeRecord& shape, int contour) {
    return {shape.contourFirst[contour], shape.contourLast[contour]};
}

bool isOuterFigure(const ShapeRecord& shape, int contour) {
    for (int i = 1; i <= 4; ++i) {
        if (shape.header[i] == shape.contourFirst[contour]) {
            return true;
        }
    }
    return false;
}

bool hasPointsInLine(const ShapeRecord& shape, Figure figure) {
    for (int i = 0; i < figure.size(); ++i) {
        if (turnValue(figurePoint(shape, figure, i), figurePoint(shape, figure, i + 1),
                      figurePoint(shape, figure, i + 2)) == 0) {
            return true;
        }
    }
    return false;
}

// Edges that follow each other share their common point; every other pair of
// edges of a figure must stay apart.
bool crossesItself(const ShapeRecord& shape, Figure figure) {
    int n = figure.size();
    for (int i = 0; i < n; ++i) {
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) {
                continue;
            }
            if (segmentsMeet(figurePoint(shape, figure, i), figurePoint(shape, figure, i + 1),
                             figurePoint(shape, figure, j), figurePoint(shape, figure, j + 1))) {
                return true;
            }
        }
    }
    return false;
}

bool figuresMeet(const ShapeRecord& shape, Figure one, Figure other) {
    for (int i = 0; i < one.size(); ++i) {
        for (int j = 0; j < other.size(); ++j) {
            if (segmentsMeet(figurePoint(shape, one, i), figurePoint(shape, one, i + 1),
                             figurePoint(shape, other, j), figurePoint(shape, other, j + 1))) {
                return true;
            }
        }
    }
    return false;
}

// Whether p lies inside the figure, p being on none of its edges.
bool pointInside(const ShapeRecord& shape, Point p, Figure figure) {
    return pointInsideLine(p, figure.size(), [&](int i) { return figurePoint(shape, figure, i); });
}

// With no two figures meeting, a figure lies inside another exactly when one
// of its points does.
bool figureInside(const ShapeRecord& shape, Figure inner, Figure around) {
    return pointInside(shape, pointAt(shape, inner.first), around);
}

ShapeRule checkCounts(const ShapeRecord& shape) {
    if (shape.pointCount > shapeRecordMaxPoints) {
        return ShapeRule::TooManyPoints;
    }
    if (shape.header[5] < 1) {
        return ShapeRule::NoFigure;
    }
    if (shape.header[5] > shapeRecordMaxContours) {
        return ShapeRule::TooManyFigures;
    }
    if (!contoursCoverPoints(shape)) {
        return ShapeRule::ContourRangesBroken;
    }
    if (!coordinatesInRange(shape)) {
        return ShapeRule::CoordinateOutOfRange;
    }
    return ShapeRule::Kept;
}

// A line of two points has one edge, which must have a length.
bool pointsRepeated(const ShapeRecord& shape, Figure figure) {
    if (figure.size() != 2) {
        return false;
    }
    Point a = figurePoint(shape, figure, 0);
    Point b = figurePoint(shape, figure, 1);
    return a.x == b.x && a.y == b.y;
}

ShapeRule checkEachFigure(const ShapeRecord& shape, OpenLines openLines) {
    int count = shape.header[5];
    for (int c = 1; c <= count; ++c) {
        if (figureOf(shape, c).size() < 3 && openLines == OpenLines::Refused) {
            return ShapeRule::FigureTooSmall;
        }
    }
    for (int c = 1; c <= count; ++c) {
        Figure figure = figureOf(shape, c);
        if (figure.size() < 3 ? pointsRepeated(shape, figure) : hasPointsInLine(shape, figure)) {
            return ShapeRule::PointsInLine;
        }
    }
    for (int c = 1; c <= count; ++c) {
        if (crossesItself(shape, figureOf(shape, c))) {
            return ShapeRule::FigureCrossesItself;
        }
    }
    return ShapeRule::Kept;
}

ShapeRule checkFiguresApart(const ShapeRecord& shape) {
    int count = shape.header[5];
    for (int c = 1; c <= count; ++c) {
        for (int d = c + 1; d <= count; ++d) {
            if (figuresMeet(shape, figureOf(shape, c), figureOf(shape, d))) {
                return isOuterFigure(shape, c) && isOuterFigure(shape, d)
                           ? ShapeRule::OuterFiguresTouch
                           : ShapeRule::InnerFigureTouches;
            }
        }
    }
    return ShapeRule::Kept;
}

// Outer figures stand on their own, side by side like the editor's figures
// A to D: one standing in another's hole counts as enclosed too. An inner
// figure lies in an outer figure and in no other inner figure (a hole inside
// a hole would fill again).
ShapeRule checkNesting(const ShapeRecord& shape) {
    int count = shape.header[5];
    for (int c = 1; c <= count; ++c) {
        bool outer = isOuterFigure(shape, c);
        bool inOuter = false;
        for (int d = 1; d <= count; ++d) {
            if (d == c || !figureInside(shape, figureOf(shape, c), figureOf(shape, d))) {
                continue;
            }
            if (outer) {
                return ShapeRule::OuterFigureEnclosed;
            }
            if (!isOuterFigure(shape, d)) {
                return ShapeRule::InnerFigureEnclosed;
            }
            inOuter = true;
        }
        if (!outer && !inOuter) {
            return ShapeRule::InnerFigureOutside;
        }
    }
    return ShapeRule::Kept;
}

} // namespace

ShapeRule checkShapeRules(const ShapeRecord& shape, OpenLines openLines) {
    ShapeRule rule = checkCounts(shape);
    if (rule == ShapeRule::Kept) {
        rule = checkEachFigure(shape, openLines);
    }
    if (rule == ShapeRule::Kept) {
        rule = checkFiguresApart(shape);
    }
    if (rule == ShapeRule::Kept) {
        rule = checkNesting(shape);
    }
    return rule;
}

int enclosingOuterFigure(const ShapeRecord& shape, int contour) {
    int count = shape.header[5];
    if (contour < 1 || contour > count || !contoursCoverPoints(shape)) {
        return 0;
    }
    Point first = pointAt(shape, shape.contourFirst[contour]);
    for (int d = 1; d <= count; ++d) {
        if (d != contour && isOuterFigure(shape, d) && figureOf(shape, d).size() >= 3 &&
            pointInside(shape, first, figureOf(shape, d))) {
            return d;
        }
    }
    return 0;
}
