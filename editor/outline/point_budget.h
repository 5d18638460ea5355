// The shape's points shared out between its contours. The fine polygons of
// a glyph have hundreds or thousands of points; a shape has at most 45. The
// reduction takes points away one at a time, over all contours at once,
// always the one whose removal adds the least to the area by which shape
// and glyph differ (measured against the glyph's own fine outline, see
// spanError), until the budget is met. Points that add less than half a
// square unit are taken away even within the budget: they keep nothing the
// grid's whole coordinates could show, and three points on one line are
// among them. A contour down to three points can only go as a whole (an
// outer figure with its windows), and goes when that costs least; so do
// contours too small to matter. No removal makes a line cross or touch
// another: the triangle a removal cuts off holds no other point.
#pragma once

#include "editor/outline/figure_plan.h"

#include <vector>

struct ReducedContour {
    int ring;              // the glyph's ring it follows
    int owner;             // the index of the outer figure around a window; -1 for an outer figure
    std::vector<int> kept; // the ring's points that remain, in the ring's order
};

struct ReducedOutline {
    std::vector<ReducedContour> contours;
    int droppedSmall = 0; // contours that went as a whole
};

// Below this much area (square cell units) a point or a contour is not worth
// keeping.
constexpr double negligibleChange = 0.5;

ReducedOutline reduceToBudget(const std::vector<Ring>& rings, const FigurePlan& plan, int budget);
