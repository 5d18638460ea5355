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

// The upper limit is tested first, then the lower, each seeing the position
// the one before left, so a group pinned with minX equal to maxX bounces off
// both every tick and leaves with the second speed pointing up the axis.
void bounceOnAxis(int32_t& position, int32_t low, int32_t high, int32_t& velocity) {
    if (position >= high) {
        drawTravelSpeed();
        position = high;
        velocity = wrappingNegate(scene.speed);
    }
    if (position <= low) {
        drawTravelSpeed();
        position = low;
        velocity = scene.speed;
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
    bounceOnAxis(x, scene.minX, scene.maxX, scene.velocityX);
    bounceOnAxis(y, scene.minY, scene.maxY, scene.velocityY);
    scene.lastMoveX = wrappingSubtract(x, scene.centreX);
    scene.lastMoveY = wrappingSubtract(y, scene.centreY);
    scene.centreX = x;
    scene.centreY = y;
}
