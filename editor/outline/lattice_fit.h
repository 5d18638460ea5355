// The reduced outline on the grid's whole coordinates. Rounding can put
// three points on one line or let two lines meet where the glyph's strokes
// run close; such points are moved to a neighbouring place, or taken away,
// until every rule holds again. Then each point in turn is moved by one
// unit wherever that makes the shape differ less from the glyph, as long as
// the rules hold, until no move helps: points on a round outline move
// outwards, so that the edges cut as much off as they add. Points are also
// moved from one place of the outline to another: from where taking them away
// costs least to the edge that gains most by a new point (and into any room
// left in the budget), while that makes the difference smaller.
#pragma once

#include "editor/model/edit_shape.h"
#include "editor/outline/point_budget.h"

#include <vector>

struct LatticeContour {
    int ring;  // the glyph's ring it follows
    int owner; // the index of the outer figure around a window; -1 for an outer figure
    std::vector<GridPoint> points;
    // The point of the ring each point stands for, in the ring's order: an
    // edge stands for the ring's points from one anchor to the next.
    std::vector<int> anchors;
};

struct LatticeOutline {
    std::vector<LatticeContour> contours;
    int droppedSmall = 0; // contours that no whole coordinates could keep
};

LatticeOutline fitToLattice(const std::vector<Ring>& rings, const ReducedOutline& reduced,
                            int budget);
