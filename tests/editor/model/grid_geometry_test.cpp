// Which point the mouse takes on the grid: the nearest one within 8 pixels
// at 96 dots per inch, whatever the zoom.
#include "editor/model/grid_geometry.h"

#include <gtest/gtest.h>

namespace {

const EditShape square{1, {{1, {{-40, -40}, {40, -40}, {40, 40}, {-40, 40}}}}};

bool every(int) {
    return true;
}

TEST(GridGeometry, TheNearestPointWithinReachAtEveryZoom) {
    struct ReachCase {
        double dx, dy; // screen pixels from point 3
        int taken;
    };
    const ReachCase cases[] = {
        {0, 0, 3}, {6, 0, 3}, {7, 0, 3}, {0, -7.9, 3}, {5.6, 5.6, 3}, {8.5, 0, 0}, {6, 6, 0},
    };
    for (int zoom : {1, 2, 4, 8}) {
        GridGeometry grid{376.0 * zoom, 105, 99};
        PixelPoint point = grid.pixelOf({40, 40});
        for (const ReachCase& c : cases) {
            EXPECT_EQ(
                nearestPoint(square, grid, {point.x + c.dx, point.y + c.dy}, pointReach96, every),
                c.taken)
                << "zoom " << zoom << " at " << c.dx << ", " << c.dy;
        }
    }
}

TEST(GridGeometry, OfTwoPointsTheNearerOrTheLowerNumberAndOnlyFiguresThatTakePoints) {
    const EditShape two{1, {{1, {{0, 0}, {10, 0}, {0, 10}}}, {2, {{3, 0}, {60, 0}, {60, 40}}}}};
    GridGeometry grid{376, 105, 99};
    EXPECT_EQ(nearestPoint(two, grid, grid.pixelOf({2, 0}), pointReach96, every), 4);
    EXPECT_EQ(nearestPoint(two, grid, grid.pixelOf({1, 0}), pointReach96, every), 1);
    EXPECT_EQ(nearestPoint(two, grid, grid.pixelOf({2, 0}), pointReach96,
                           [](int figure) { return figure == 0; }),
              1);
    // Of two points in one place, the lower number: the one a line is
    // dragged from.
    const EditShape same{1, {{1, {{0, 0}, {10, 0}, {0, 10}}}, {2, {{0, 0}, {-60, 0}, {-60, 40}}}}};
    EXPECT_EQ(nearestPoint(same, grid, grid.pixelOf({0, 0}), pointReach96, every), 1);
}

} // namespace
