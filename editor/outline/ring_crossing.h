// Whether a glyph's polygons cross or touch: fonts may build a glyph from
// overlapping strokes, filled by the nonzero rule, while the shape is made
// from contours that keep apart (an outer figure around its windows). Such
// an outline is united first.
#pragma once

#include "editor/outline/outline.h"

#include <vector>

// Whether two edges of the rings (of one ring or of two) have a point in
// common, apart from the point that joins an edge to the next.
bool ringsCross(const std::vector<Ring>& rings);
