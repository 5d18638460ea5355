#include "platform/win32.h"
#include "viewer/render/layout.h"
#include "viewer/render/layout_arithmetic.h"
#include "viewer/render/scene.h"
#include "viewer/settings/settings.h"

namespace {

// The classic linear congruential generator: a 32-bit state, the draw being
// bits 16 to 30 of each new state.
uint32_t randomState = 0;

void seedRandom(uint32_t seed) {
    randomState = seed;
}

int32_t nextRandom() {
    randomState = randomState * 214013u + 2531011u;
    return static_cast<int32_t>((randomState >> 16) & 0x7FFF);
}

// Each jitter 1 to 4 takes a quarter of the draw's range 0 to 32767.
int32_t jitterOf(int32_t draw) {
    if (draw >= 0x6000) {
        return 1;
    }
    if (draw >= 0x4000) {
        return 2;
    }
    if (draw >= 0x2000) {
        return 3;
    }
    return 4;
}

} // namespace

void drawTravelSpeed() {
    seedRandom(GetTickCount() & 0xFFFF);
    scene.speedJitter = jitterOf(nextRandom());
    scene.speed = wrappingAdd(scene.speedJitter, settings.travelStep);
}
