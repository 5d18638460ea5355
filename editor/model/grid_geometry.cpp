/*
 * Converts between grid pixels and coordinates and finds the point under the mouse. Pixel (0, 0)
 * is (-viewLimit, viewLimit), so y turns over both ways. nearestPoint compares distances in
 * pixels, after pixelOf, so the zoom does not change its reach.
 */
#include "editor/model/grid_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Clamped before the cast, since converting a double beyond int32_t is undefined.
int32_t clampedTo(double value, int32_t limit) {
    return static_cast<int32_t>(
        std::clamp(value, -static_cast<double>(limit), static_cast<double>(limit)));
}

} // namespace

PixelPoint GridGeometry::pixelOf(GridPoint point) const {
    double unit = unitPixels();
    double limit = static_cast<double>(viewLimit);
    // With side 400 and viewLimit 100, (10, 20) lands on pixel (220, 160).
    return {(point.x + limit) * unit, (limit - point.y) * unit};
}

GridPoint GridGeometry::gridPointAt(PixelPoint pixel) const {
    double unit = unitPixels();
    double limit = static_cast<double>(viewLimit);
    double x = std::clamp(std::round(pixel.x / unit - limit), -limit, limit);
    double y = std::clamp(std::round(limit - pixel.y / unit), -limit, limit);
    return {clampedTo(x, editLimit), clampedTo(y, editLimit)};
}

int nearestPoint(const EditShape& shape, const GridGeometry& grid, PixelPoint pixel, double reach,
                 const std::function<bool(int figure)>& takes) {
    double best = reach;
    int nearest = 0;
    for (int f = 0; f < static_cast<int>(shape.figures.size()); ++f) {
        if (!takes(f)) {
            continue;
        }
        for (int i = 0; i < static_cast<int>(shape.figures[f].points.size()); ++i) {
            PixelPoint at = grid.pixelOf(shape.figures[f].points[i]);
            double distance = std::hypot(at.x - pixel.x, at.y - pixel.y);
            // A point exactly at `reach` still counts while none is taken; later ties keep the
            // earlier point.
            if (distance < best || (distance == best && nearest == 0)) {
                best = distance;
                nearest = shape.numberOf({f, i});
            }
        }
    }
    return nearest;
}
