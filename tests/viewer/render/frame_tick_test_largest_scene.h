// The largest scene the tables hold: nine slots of 45 points, each an outer
// ring of 33 points (alternately 45 and 30 from the centre) around a hole of
// 12, in travel mode with tilt 9, sizes 50 and thickness 30, in a 1920 x 1080
// client.
#pragma once

#include "layout_test_fixture.h"

#include "viewer/render/layout.h"

#include <cmath>

inline void layOutLargestScene() {
    resetRenderer();
    settings.slotCount = 9;
    settings.motionMode = 2;
    settings.thickness = 30;
    settings.verticalSize = 50;
    settings.horizontalSize = 50;
    settings.viewTilt = 9;
    scene.clientWidth = 1920;
    scene.clientHeight = 1080;
    for (int s = 1; s <= maxSlots; ++s) {
        scene.pointCount[s] = maxPoints;
        outerStart(s, 1) = 1;
        contourCount(s) = 2;
        scene.contourFirst[s][1] = 1;
        scene.contourLast[s][1] = 33;
        scene.contourFirst[s][2] = 34;
        scene.contourLast[s][2] = 45;
        for (int k = 1; k <= maxPoints; ++k) {
            const bool outer = k <= 33;
            const int i = outer ? k - 1 : k - 34;
            const double turn = -2.0 * M_PI * i / (outer ? 33 : 12);
            const double radius = outer ? (i % 2 == 0 ? 45.0 : 30.0) : 12.0;
            scene.outlineX[s][k] = static_cast<int32_t>(radius * std::cos(turn));
            scene.outlineY[s][k] = static_cast<int32_t>(radius * std::sin(turn));
        }
    }
    layoutScene();
}
