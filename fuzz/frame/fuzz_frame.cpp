// Arbitrary bytes as the INI file, then the viewer's window creation, its
// paint and timer ticks on a headless window with the drawing recorder on.
// The input's hash picks the window size (1 to 128 pixels a side), the
// number of ticks (one or two; one input in eight runs 2 to 16) and the
// clock, so one input always runs the same way and the corpus stays plain
// INI files.
//
// Every input runs twice, and both runs must draw the same: the same trace,
// line for line, and the same pixels in the window. The first run follows
// another input, the second this one, so state that one run leaves to the
// next, or that a run reads before setting it, shows as a difference.
//
// The screen is a small patterned desktop (its snapshot is copied at the
// window's own position), and bitmaps above 2^18 pixels are refused, as the
// real surface refuses them above 2^27: shapes can make frames of any size,
// and the refused frame's path runs with the same calls.
#include "tools/glyphix-render/render_session.h"

#include "fuzz/support/input_hash.h"
#include "fuzz/support/scratch_profile.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/trace.h"
#include "platform/user/screen.h"
#include "platform/user/window_surface.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int screenWidth = 160;
constexpr int screenHeight = 120;
constexpr int maxWindowSide = 128;
constexpr int64_t frameBitmapPixelLimit = int64_t(1) << 18;

// A run's drawing: the hash of every trace line, and the window's pixels
// after the last tick.
struct Drawing {
    std::vector<uint64_t> lines;
    std::vector<uint32_t> pixels;
    int lastFrame = 0;
};

// The recorder stays on for the whole process, writing into the run's own
// drawing: switching it walks every object the surface can hold.
Drawing* currentDrawing = nullptr;

void keepLine(const char* line, void*) {
    currentDrawing->lines.push_back(
        inputHash(reinterpret_cast<const uint8_t*>(line), std::strlen(line)));
}

bool takePixels(int number, HWND window, void* context) {
    Drawing& drawing = *static_cast<Drawing*>(context);
    GdiPixels buffer{};
    if (number == drawing.lastFrame && gdiBitmapPixels(userWindowBackBuffer(window), &buffer))
        drawing.pixels.assign(buffer.pixels, buffer.pixels + size_t(buffer.width) * buffer.height);
    return true;
}

void setUpOnce() {
    scratchProfilePath();
    std::vector<uint32_t> desktop(size_t(screenWidth) * screenHeight);
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x)
            desktop[size_t(y) * screenWidth + x] = uint32_t(x * 0x010203 + y * 0x030201);
    }
    if (!userSetScreen(screenWidth, screenHeight, desktop.data()))
        std::abort();
    gdiSetBitmapPixelLimit(frameBitmapPixelLimit);
    gdiSetTraceSink(keepLine, nullptr);
}

// Room for the drawings of most inputs from the start: a run that allocates
// more than it frees makes libFuzzer look for a leak, which costs more than
// the run.
constexpr size_t linesReserve = size_t(1) << 16;

void draw(const RenderRun& run, Drawing& drawing) {
    if (drawing.lines.capacity() < linesReserve) {
        drawing.lines.reserve(linesReserve);
        drawing.pixels.reserve(size_t(maxWindowSide) * maxWindowSide);
    }
    drawing.lines.clear();
    drawing.pixels.clear();
    drawing.lastFrame = int(run.frames);
    currentDrawing = &drawing;
    if (!runRender(run, takePixels, &drawing))
        std::abort(); // the off-screen window must always come up
}

void requireSameDrawing(const Drawing& first, const Drawing& second) {
    if (first.lines == second.lines && first.pixels == second.pixels)
        return;
    size_t line = 0;
    while (line < first.lines.size() && line < second.lines.size() &&
           first.lines[line] == second.lines[line])
        ++line;
    std::fprintf(stderr,
                 "frame check failed: two runs of one input drew differently (traces of %zu and "
                 "%zu lines agree up to line %zu; pixels %s)\n",
                 first.lines.size(), second.lines.size(), line,
                 first.pixels == second.pixels ? "equal" : "differ");
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUpOnce(), true);
    (void)ready;
    static Drawing first, second;

    HashPicks pick(inputHash(data, size));
    RenderRun run;
    run.width = 1 + int(pick.below(maxWindowSide));
    run.height = 1 + int(pick.below(maxWindowSide));
    run.frames = pick.below(8) == 0 ? 2 + pick.below(15) : 1 + pick.below(2);
    run.clockGiven = true;
    run.clockStart = pick.below(UINT32_MAX);
    run.clockStep = pick.below(4) == 0 ? pick.below(UINT32_MAX) : pick.below(200);

    putScratchProfile(data, size);
    draw(run, first);
    draw(run, second);
    requireSameDrawing(first, second);
    return 0;
}
