// Where the grid shows the plane, and which point the mouse takes: the
// grid is a square of pixels showing coordinates -viewLimit to viewLimit on
// both axes, y upwards, and hands out places within -editLimit to
// editLimit, the coordinates a point may take.
#pragma once

#include "editor/model/edit_shape.h"

#include <cstdint>
#include <functional>

struct PixelPoint {
    double x;
    double y;
};

// How near the mouse must come to a point to take it, and how far it must
// move before a press is a drag, in pixels at 96 dots per inch: the same
// on the screen at every zoom.
constexpr double pointReach96 = 8;
constexpr double dragDistance96 = 4;

struct GridGeometry {
    double side;       // pixels
    int64_t viewLimit; // a record's coordinates reach up to 2147483647
    int32_t editLimit;

    double unitPixels() const { return side / (2.0 * static_cast<double>(viewLimit)); }
    PixelPoint pixelOf(GridPoint point) const;
    // The grid position of a pixel, within the coordinates a point can take.
    GridPoint gridPointAt(PixelPoint pixel) const;
};

// The point (its number, 1 up) nearest to `pixel` within `reach` pixels,
// among the figures that `takes` accepts; the lower number where two are as
// near; 0 for none.
int nearestPoint(const EditShape& shape, const GridGeometry& grid, PixelPoint pixel, double reach,
                 const std::function<bool(int figure)>& takes);
