#include "viewer/render/layout.h"
#include "viewer/render/layout_arithmetic.h"
#include "viewer/render/layout_steps.h"
#include "viewer/render/scene.h"
#include "viewer/settings/settings.h"

namespace {

constexpr int32_t travelMode = 2;

// A longer travelling row is seen with less perspective; index = slotCount.
constexpr double travelPerspective[maxSlots + 1] = {0.0015, 0.0015, 0.0015, 0.0014, 0.0013,
                                                    0.0012, 0.0011, 0.0010, 0.0009, 0.0008};

// The limits of the centre on one axis: `margin` away from both edges, or
// pinned to the centre line when the row is wider (taller) than the window.
void setLimits(int32_t margin, int32_t size, int32_t half, int32_t& low, int32_t& high) {
    if (margin > half) {
        low = half;
        high = half;
    } else {
        low = margin;
        high = wrappingSubtract(size, margin);
    }
}

// Signs of velocityX and velocityY by the last drawn speedJitter 1 to 4:
// up-left, up-right, down-right, down-left in client coordinates.
constexpr int32_t directionX[5] = {0, -1, +1, +1, -1};
constexpr int32_t directionY[5] = {0, -1, -1, +1, +1};

void startTravel() {
    drawTravelSpeed();
    scene.velocityX = scene.speed;
    drawTravelSpeed();
    scene.velocityY = scene.speed;
    drawTravelSpeed();
    const int32_t magnitudeX = wrappingMagnitude(scene.velocityX);
    const int32_t magnitudeY = wrappingMagnitude(scene.velocityY);
    const int jitter = scene.speedJitter;
    scene.velocityX = directionX[jitter] < 0 ? wrappingNegate(magnitudeX) : magnitudeX;
    scene.velocityY = directionY[jitter] < 0 ? wrappingNegate(magnitudeY) : magnitudeY;
    scene.lastMoveX = scene.velocityX;
    scene.lastMoveY = scene.velocityY;
}

} // namespace

void choosePerspectiveFactor() {
    scene.perspectiveFactor = 0.0015;
    const int32_t count = settings.slotCount;
    if (settings.motionMode == travelMode && settings.viewTilt != 0 && count >= 1 &&
        count <= maxSlots) {
        scene.perspectiveFactor = travelPerspective[count];
    }
}

void resetAnimation() {
    scene.angle = 0;
    scene.boxLeft = 0;
    scene.boxTop = 0;
    scene.boxRight = 0;
    scene.boxBottom = 0;
    // The automatic thickness lives in memory only; the file keeps "HABA".
    if (settings.autoThickness != 0) {
        settings.thickness = 3;
    }
}

void placeGroup() {
    const int32_t halfW = scene.clientWidth / 2;
    const int32_t halfH = scene.clientHeight / 2;
    scene.centreX = halfW;
    scene.centreY = halfH;
    if (settings.motionMode != travelMode) {
        // The travel limits keep their values.
        scene.velocityX = 0;
        scene.velocityY = 0;
        scene.lastMoveX = 0;
        scene.lastMoveY = 0;
        return;
    }
    // Half the width of the row; slotCount counts as the number it is, even
    // outside 1 to 9.
    const int32_t marginX =
        wrappingMultiply(wrappingMultiply(settings.slotCount, settings.horizontalSize), 5);
    const int32_t marginY = wrappingMultiply(settings.verticalSize, 10);
    setLimits(marginX, scene.clientWidth, halfW, scene.minX, scene.maxX);
    setLimits(marginY, scene.clientHeight, halfH, scene.minY, scene.maxY);
    startTravel();
}
