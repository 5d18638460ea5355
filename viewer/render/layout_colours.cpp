#include "viewer/render/layout_slots.h"
#include "viewer/render/layout_steps.h"

namespace {

struct ColourSet {
    RgbColour front;
    RgbColour wall;
    RgbColour back;
};

// Colour codes 1 to 7: red, green, blue, white, yellow, magenta, cyan; the
// walls at three quarters and the back cap at half the front's brightness.
constexpr ColourSet colourSets[8] = {
    {},
    {{255, 0, 0}, {192, 0, 0}, {128, 0, 0}},
    {{0, 255, 0}, {0, 192, 0}, {0, 128, 0}},
    {{0, 0, 255}, {0, 0, 192}, {0, 0, 128}},
    {{255, 255, 255}, {192, 192, 192}, {128, 128, 128}},
    {{255, 255, 0}, {192, 192, 0}, {128, 128, 0}},
    {{255, 0, 255}, {192, 0, 192}, {128, 0, 128}},
    {{0, 255, 255}, {0, 192, 192}, {0, 128, 128}},
};

} // namespace

void setSlotColours(int slot) {
    if (settings.perSlotColours == 0) {
        settings.slotColour[slot] = settings.commonColour;
    }
    const int32_t code = settings.slotColour[slot];
    // Any other code leaves the colours as they were: black before any code
    // has set them.
    if (code < 1 || code > 7) {
        return;
    }
    scene.frontColour[slot] = colourSets[code].front;
    scene.wallColour[slot] = colourSets[code].wall;
    scene.backColour[slot] = colourSets[code].back;
}
