// The glyph in the character's cell: its contours flattened into fine
// polygons and placed so that the font's capital letters span the cell as
// the built-in capitals do (y from -50 to 50, the baseline at -50), the ink
// centred horizontally on the cell's axis.
#pragma once

#include "editor/outline/outline.h"

// The cell is 100 units wide (neighbours stand 100 units apart in the
// viewer). Vertically a glyph may reach as far as the grid places points,
// so that descenders and tall characters keep the font's proportions.
constexpr double cellHalfWidth = 50;
constexpr double cellHalfHeight = 99;
// The cap height in the cell: the built-in capitals span -50 to 50.
constexpr double cellCapHeight = 100;
// The largest distance of the fine polygons from the curves, in cell units.
constexpr double flatteningTolerance = 0.02;
// A glyph's fine polygons hold at most this many points (a font's glyphs
// have hundreds); beyond it the curves are flattened more coarsely. An
// outline of more straight pieces than this is refused.
constexpr int maxOutlinePoints = 20000;

// The number of segments of the outline's contours.
int outlineSegments(const GlyphOutline& outline);

// Font units into the cell: cell = (font - centre) * scale.
struct CellPlacement {
    double scale;
    double centreX;
    double centreY;
    OutlinePoint place(OutlinePoint p) const {
        return {(p.x - centreX) * scale, (p.y - centreY) * scale};
    }
};

// The contours as polygons: each curve cut into straight pieces that stay
// within `tolerance` (font units) of it, repeated points left out. A
// contour with a coordinate that is not a finite number, or with fewer than
// three distinct points, is left out.
std::vector<Ring> flattenOutline(const GlyphOutline& outline, double tolerance);

// Where the glyph stands: its cap height spanning 100 units with the middle
// of the cap band at 0 (without a cap height, its ink's height does), the ink
// centred horizontally; a glyph that would then reach beyond the cell (100
// units wide, 99 up and down) is shrunk about that centre until it fits. For
// an empty glyph, the scale of the cap height about the origin.
CellPlacement placeInCell(const std::vector<Ring>& rings, double capHeight);

// The glyph flattened and placed: what the shape is made from and measured
// against. An outline of more than maxOutlinePoints segments gives no rings.
std::vector<Ring> cellOutline(const GlyphOutline& outline);
