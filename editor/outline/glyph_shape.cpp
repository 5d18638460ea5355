/*
 * Makes an editable shape from a glyph outline by passing it through flattening, planning, point
 * reduction and lattice fitting, and checks the result before handing it out. An outline that is
 * too complex, has no usable contour or ends in an unwritable shape returns early with a refusal
 * and made still false. The drop counts are filled in along the way.
 */
#include "editor/outline/glyph_shape.h"

#include "editor/model/editor_texts.h"
#include "editor/outline/cell_outline.h"
#include "editor/outline/figure_plan.h"
#include "editor/outline/island_slit.h"
#include "editor/outline/lattice_fit.h"
#include "editor/outline/point_budget.h"
#include "editor/outline/region_overlap.h"
#include "viewer/shapes/shape_rules.h"

#include <algorithm>
#include <cstdint>

namespace {

// As the built-in letters run: counter-clockwise from the lowest point (the
// leftmost of the lowest), so that point numbers read alike.
std::vector<GridPoint> inDrawingOrder(std::vector<GridPoint> points) {
    // The sum is positive for a counter-clockwise ring: (0,0), (2,0), (0,2) gives 4. The products
    // are taken in 64 bits.
    int64_t twiceArea = 0;
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const GridPoint& a = points[i];
        const GridPoint& b = points[(i + 1) % n];
        twiceArea += int64_t{a.x} * b.y - int64_t{b.x} * a.y;
    }
    if (twiceArea < 0) {
        std::reverse(points.begin(), points.end());
    }
    // Looked for only after the reversal, which would leave the iterator on a different point.
    auto lowest = std::min_element(points.begin(), points.end(), [](GridPoint a, GridPoint b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    std::rotate(points.begin(), lowest, points.end());
    return points;
}

EditShape editShapeOf(const LatticeOutline& lattice) {
    EditShape shape;
    int outer = 0;
    for (const LatticeContour& contour : lattice.contours) {
        // Outer figures are numbered in the order they come and a window gets 0, so outer, window,
        // outer becomes 1, 0, 2.
        shape.figures.push_back({contour.owner < 0 ? ++outer : 0, inDrawingOrder(contour.points)});
    }
    return shape;
}

// What the viewer reads: every rule kept, and a record text that fits.
bool shapeWritable(const EditShape& shape) {
    if (shape.figures.empty() || shape.pointCount() > shapeRecordMaxPoints ||
        static_cast<int>(shape.figures.size()) > shapeRecordMaxContours) {
        return false;
    }
    // The name serves only this trial, whose text is written to a local buffer and discarded.
    ShapeRecord record = shape.toRecord("X");
    char text[shapeValueMaxLength + 1];
    return checkShapeRules(record) == ShapeRule::Kept && shapeContentFitsModel(record) &&
           formatShapeRecord(record, text, sizeof text) > 0;
}

} // namespace

std::vector<Ring> shapeRings(const EditShape& shape) {
    std::vector<Ring> rings;
    for (const Figure& figure : shape.figures) {
        Ring ring;
        for (GridPoint p : figure.points) {
            ring.push_back({double(p.x), double(p.y)});
        }
        rings.push_back(std::move(ring));
    }
    return rings;
}

GlyphShape makeGlyphShape(const GlyphOutline& outline) {
    GlyphShape made;
    // cellOutline gives no rings for such an outline, which would otherwise be reported below as
    // having no outline at all.
    if (outlineSegments(outline) > maxOutlinePoints) {
        made.refusal = editorText::outlineTooComplex;
        return made;
    }
    made.glyph = cellOutline(outline);
    // The plan holds indices into opened, so the steps after it must be given opened and not
    // made.glyph.
    std::vector<Ring> opened = openIslandWindows(made.glyph);
    FigurePlan plan = planFigures(opened);
    made.droppedPieces = plan.droppedPieces;
    made.droppedWindows = plan.droppedWindows;
    made.droppedIslands = plan.droppedIslands;
    if (plan.contours.empty()) {
        made.refusal = editorText::noOutline;
        return made;
    }
    ReducedOutline reduced = reduceToBudget(opened, plan, glyphShapePoints);
    LatticeOutline lattice = fitToLattice(opened, reduced, glyphShapePoints);
    // Both steps can drop contours, so their counts are added.
    made.droppedSmall = reduced.droppedSmall + lattice.droppedSmall;
    EditShape shape = editShapeOf(lattice);
    if (!shapeWritable(shape)) {
        made.refusal = editorText::noShapeFromGlyph;
        return made;
    }
    made.made = true;
    made.shape = std::move(shape);
    // The shape needs the even-odd rule: inDrawingOrder runs windows counter-clockwise like the
    // outer figures, and the nonzero rule would fill them. The comparison is with the glyph before
    // its islands were opened, so that change counts against the shape too.
    made.intersectionOverUnion =
        regionOverlap(made.glyph, FillRule::NonZero, shapeRings(made.shape), FillRule::EvenOdd)
            .intersectionOverUnion();
    return made;
}
