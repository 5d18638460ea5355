// A shape for the editor from a glyph's outline: the outline flattened and
// placed in the cell, its contours sorted into outer figures and windows,
// its points shared out (see point_budget.h), put on whole coordinates (see
// lattice_fit.h) and checked with the viewer's shape rules. A shape that
// breaks a rule is never handed out. How close it comes to the glyph is
// measured as the intersection over union of their areas.
#pragma once

#include "editor/model/edit_shape.h"
#include "editor/outline/outline.h"

#include <string>
#include <vector>

struct GlyphShape {
    bool made = false;
    std::string refusal; // why there is no shape (UTF-8), when not made
    // Outer figures largest first, numbered 1 to 4, each followed by its
    // windows.
    EditShape shape;
    std::vector<Ring> glyph; // the glyph in the cell, as the shape is measured against it
    double intersectionOverUnion = 0;
    // What the glyph had that the shape has not.
    int droppedPieces = 0;  // outer figures beyond the four largest
    int droppedWindows = 0; // windows beyond 13 contours
    int droppedIslands = 0; // figures standing in a window (the centre of "回")
    int droppedSmall = 0;   // contours too small for the points they would need
};

constexpr int glyphShapePoints = 45;

GlyphShape makeGlyphShape(const GlyphOutline& outline);

// The shape's figures as rings, as the viewer fills them (even-odd).
std::vector<Ring> shapeRings(const EditShape& shape);
