// The rules a shape must keep so that the viewer draws it correctly, checked
// on the shape model the editor edits and the records hold: at most 45
// points and 13 figures; figures of at least three points with no three
// consecutive points on one straight line; outer figures (those whose first
// point h1 to h4 names) lying apart, and every inner figure inside one outer
// figure; no two figures crossing or sharing a point.
#pragma once

#include "viewer/shapes/shape_record.h"

// The first rule a shape breaks, in the order they are checked.
enum class ShapeRule {
    Kept,                 // the shape keeps every rule
    TooManyPoints,        // more than 45 points
    NoFigure,             // no contour at all
    TooManyFigures,       // more than 13 contours: one inner figure too many
    ContourRangesBroken,  // ranges outside 1 to N, overlapping, or leaving points out
    CoordinateOutOfRange, // a coordinate below -9999
    FigureTooSmall,       // a figure of fewer than three points forms no face
    PointsInLine,         // three consecutive points (with the wrap-around) on one line
    FigureCrossesItself,  // two edges of one figure cross or touch
    OuterFiguresTouch,    // edges of two outer figures cross, touch or share a point
    InnerFigureTouches,   // an inner figure's edges meet those of another figure
    OuterFigureEnclosed,  // an outer figure lies inside another figure
    InnerFigureOutside,   // an inner figure lies inside no outer figure
    InnerFigureEnclosed,  // an inner figure lies inside another inner figure
};

// Whether a figure may have fewer than three points. A record's figures
// must not; while a shape is being drawn, the line just begun has one or two
// points, and its points and edges are held to the same rules as every
// other figure's (apart, inside its outer figure, no point twice).
enum class OpenLines {
    Refused,
    Allowed,
};

ShapeRule checkShapeRules(const ShapeRecord& shape, OpenLines openLines = OpenLines::Refused);

// The contour of the outer figure (of three points or more) in which the
// first point of `contour` lies, or 0 when it lies in none. Meant for shapes
// whose figures keep apart, where one point tells where the whole figure is.
int enclosingOuterFigure(const ShapeRecord& shape, int contour);

// The editor's message for a broken rule, as UTF-8; nullptr for Kept and for
// the rules that have no message of their own.
const char* shapeRuleMessage(ShapeRule rule);
