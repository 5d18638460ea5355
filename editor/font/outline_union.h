// The union of a glyph's contours as the nonzero rule fills them: fonts may
// draw a glyph of overlapping strokes, while a shape is made of contours
// that keep apart. The result is the boundary of the filled area, each
// contour with the filled side on its left (outer contours counter-clockwise,
// y upwards), as straight lines.
#pragma once

#include "editor/outline/outline.h"

#include <vector>

// The rings' union. Rings that cross, touch or lie on each other become the
// contours around what they fill together; a ring that crosses nothing
// keeps its points (turned to the filled side's direction).
std::vector<Ring> unitedRings(const std::vector<Ring>& rings);
