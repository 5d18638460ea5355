#include "viewer/render/frame_tick_motion.h"

#include "viewer/render/frame_tick_int.h"
#include "viewer/render/layout.h"
#include "viewer/render/scene.h"
#include "viewer/settings/settings.h"

void advanceAngle() {
    scene.angle = wrappingAdd(scene.angle, settings.angleStep);
    if (scene.angle >= 360) {
        scene.angle -= 360;
    }
}

namespace {

// Each test sees the position the one before left, so a group pinned with
// minX equal to maxX bounces off both limits every tick and leaves with the
// second speed pointing right.
void bounce(int32_t& x, int32_t& y) {
    if (x >= scene.maxX) {
        drawTravelSpeed();
        x = scene.maxX;
        scene.velocityX = wrappingNegate(scene.speed);
    }
    if (x <= scene.minX) {
        drawTravelSpeed();
        x = scene.minX;
        scene.velocityX = scene.speed;
    }
    if (y >= scene.maxY) {
        drawTravelSpeed();
        y = scene.maxY;
        scene.velocityY = wrappingNegate(scene.speed);
    }
    if (y <= scene.minY) {
        drawTravelSpeed();
        y = scene.minY;
        scene.velocityY = scene.speed;
    }
}

} // namespace

void travel() {
    const int32_t halfW = scene.clientWidth / 2;
    const int32_t halfH = scene.clientHeight / 2;
    int32_t x =
        halfW > scene.boxRight ? wrappingAdd(scene.centreX, scene.velocityX) : scene.centreX;
    int32_t y =
        halfH > scene.boxBottom ? wrappingAdd(scene.centreY, scene.velocityY) : scene.centreY;
    bounce(x, y);
    scene.lastMoveX = wrappingSubtract(x, scene.centreX);
    scene.lastMoveY = wrappingSubtract(y, scene.centreY);
    scene.centreX = x;
    scene.centreY = y;
}
