// Shapes loaded into the Scene as the shape loader leaves them, and a clean
// renderer state for the layout and projection tests.
#pragma once

#include "platform/kernel/clock.h"
#include "viewer/render/scene.h"
#include "viewer/settings/settings.h"

#include <array>
#include <vector>

struct OutlinePoint {
    int32_t x;
    int32_t y;
    bool operator==(const OutlinePoint&) const = default;
};

struct ContourRange {
    int32_t first;
    int32_t last;
};

struct TestShape {
    std::vector<OutlinePoint> points;
    std::vector<ContourRange> contours;
    std::array<int32_t, 4> outerStarts;
};

// The square of side 80 with a square hole of side 40, both centred on the
// origin: the outer square is points 1 to 4, the hole points 5 to 8.
inline TestShape squareWithHole() {
    return {
        {{40, 40}, {40, -40}, {-40, -40}, {-40, 40}, {20, 20}, {20, -20}, {-20, -20}, {-20, 20}},
        {{1, 4}, {5, 8}},
        {1, 0, 0, 0}};
}

// An L whose inner corner is (10, 10), given counter-clockwise.
inline TestShape lShape() {
    return {{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, {{1, 6}}, {1, 0, 0, 0}};
}

// One outer contour of the given points.
inline TestShape singleContour(const std::vector<OutlinePoint>& points) {
    return {points, {{1, static_cast<int32_t>(points.size())}}, {1, 0, 0, 0}};
}

inline void loadShape(int slot, const TestShape& shape) {
    scene.pointCount[slot] = static_cast<int32_t>(shape.points.size());
    scene.shapeHeader[slot][0] = 1;
    for (int figure = 1; figure <= 4; ++figure) {
        outerStart(slot, figure) = shape.outerStarts[figure - 1];
    }
    contourCount(slot) = static_cast<int32_t>(shape.contours.size());
    for (int c = 1; c <= maxContours; ++c) {
        const bool used = c <= static_cast<int>(shape.contours.size());
        scene.contourFirst[slot][c] = used ? shape.contours[c - 1].first : 0;
        scene.contourLast[slot][c] = used ? shape.contours[c - 1].last : 0;
    }
    for (size_t k = 1; k <= shape.points.size(); ++k) {
        scene.outlineX[slot][k] = shape.points[k - 1].x;
        scene.outlineY[slot][k] = shape.points[k - 1].y;
    }
}

inline std::vector<OutlinePoint> outlineOf(int slot) {
    std::vector<OutlinePoint> points;
    for (int k = 1; k <= scene.pointCount[slot]; ++k) {
        points.push_back({scene.outlineX[slot][k], scene.outlineY[slot][k]});
    }
    return points;
}

// The default settings as far as the renderer reads them, with sizes 10, so
// that one record unit is one pixel, in a 640 x 480 client area.
inline void resetRenderer() {
    scene = Scene{};
    settings = Settings{};
    settings.slotCount = 1;
    settings.motionMode = 1;
    settings.angleStep = 9;
    settings.thickness = 10;
    settings.verticalSize = 10;
    settings.horizontalSize = 10;
    settings.travelStep = 5;
    settings.commonColour = 1;
    scene.clientWidth = 640;
    scene.clientHeight = 480;
    setTickCount(0);
}
