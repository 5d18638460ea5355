// Which of a glyph's contours become the shape's figures. A contour that no
// other surrounds is an outer figure, one directly inside an outer figure is
// a window in it; a contour inside a window (an island, like the centre of
// "回") would be an outer figure standing in another's window, which the
// viewer cannot draw, so it is left out with whatever lies inside it. The
// shape holds at most 4 outer figures (the largest are kept) and 13 contours
// (the smallest windows give way).
#pragma once

#include "editor/outline/outline.h"

#include <vector>

constexpr int planOuterLimit = 4;
constexpr int planContourLimit = 13;

struct PlannedContour {
    int ring;  // the glyph's ring it follows
    int owner; // the index in the plan of the outer figure around a window; -1 for an outer figure
};

struct FigurePlan {
    // Outer figures largest first (by the area they fill, windows taken
    // off), each followed by its windows, largest first.
    std::vector<PlannedContour> contours;
    int droppedPieces = 0;  // outer figures beyond the four largest
    int droppedWindows = 0; // windows beyond 13 contours
    int droppedIslands = 0; // figures standing in a window
};

// Rings of (almost) no area are no contour at all and take no part.
FigurePlan planFigures(const std::vector<Ring>& rings);

// For each ring, the smallest ring around it, or -1 when none surrounds it
// (and for rings of almost no area).
std::vector<int> ringParents(const std::vector<Ring>& rings);

// The ring's area, whatever its direction.
double ringArea(const Ring& ring);
// Whether p lies inside the ring (odd crossings of a ray to the right).
bool insideRing(OutlinePoint p, const Ring& ring);
