// The viewer's start without an INI file, as the frame benchmarks and the
// frame's write counts lay it out, and the ticks of one turn of its row.
#pragma once

#include "platform/kernel/clock.h"
#include "platform/profile/profile_file.h"
#include "viewer/render/layout.h"
#include "viewer/render/scene.h"
#include "viewer/settings/settings.h"
#include "viewer/shapes/shapes.h"

constexpr int ticksPerTurn = 40; // 360 degrees at the default step of 9

// Default settings and the built-in shapes, in a 640 x 480 client.
inline void layOutDefaultScene() {
    setProfileLocation("/nonexistent/glyphix-bench/glyphix.ini");
    setTickCount(0);
    startupLoadDone = false;
    loadKeyNames();
    loadSettings();
    loadSlotShapes();
    scene.clientWidth = 640;
    scene.clientHeight = 480;
    layoutScene();
}
