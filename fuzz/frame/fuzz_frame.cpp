// Arbitrary bytes as the INI file, then the viewer's window creation, its
// paint and a few timer ticks on a headless window with the drawing recorder
// on. The input's hash picks the window size (1 to 128 pixels a side), the
// number of ticks (1 to 16, mostly 1 or 2) and the clock, so one input always runs the same
// way and the corpus stays plain INI files.
//
// Every input runs twice, and both runs must draw the same: the same trace
// and the same pixels in the window. The first run follows another input,
// the second this one, so state that one run leaves to the next, or that a
// run reads before setting it, shows as a difference.
//
// The screen is a small patterned desktop (its snapshot is copied at the
// window's own position), and bitmaps above 2^20 pixels are refused, as the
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
#include <string>
#include <vector>

namespace {

constexpr int screenWidth = 160;
constexpr int screenHeight = 120;
constexpr int maxWindowSide = 128;
constexpr int64_t frameBitmapPixelLimit = int64_t(1) << 18;

struct Drawing {
    std::string trace;
    std::vector<uint32_t> pixels;
    int lastFrame = 0;
};

// The recorder stays on for the whole process, writing into the run's own
// drawing: switching it walks every object the surface can hold.
Drawing* currentDrawing = nullptr;

void keepLine(const char* line, void*) {
    currentDrawing->trace += line;
    currentDrawing->trace += '\n';
}

// The window's pixels after the last tick.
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

// Room for the traces of most inputs from the start: a run that allocates
// more than it frees makes libFuzzer look for a leak, which costs more than
// the run.
constexpr size_t traceReserve = size_t(1) << 22;

void draw(const RenderRun& run, Drawing& drawing) {
    drawing.trace.clear();
    drawing.pixels.clear();
    drawing.lastFrame = int(run.frames);
    currentDrawing = &drawing;
    if (!runRender(run, takePixels, &drawing))
        std::abort(); // the off-screen window must always come up
}

void reportDifference(const Drawing& first, const Drawing& second) {
    size_t at = 0;
    while (at < first.trace.size() && at < second.trace.size() &&
           first.trace[at] == second.trace[at])
        ++at;
    size_t line = 1;
    for (size_t i = 0; i < at; ++i)
        line += first.trace[i] == '\n';
    std::fprintf(stderr,
                 "frame check failed: two runs of one input drew differently "
                 "(traces agree up to line %zu; pixels %s)\n",
                 line, first.pixels == second.pixels ? "equal" : "differ");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUpOnce(), true);
    (void)ready;
    static Drawing first, second;
    if (first.trace.capacity() < traceReserve) {
        for (Drawing* drawing : {&first, &second}) {
            drawing->trace.reserve(traceReserve);
            drawing->pixels.reserve(size_t(maxWindowSide) * maxWindowSide);
        }
    }

    HashPicks pick(inputHash(data, size));
    RenderRun run;
    run.width = 1 + int(pick.below(maxWindowSide));
    run.height = 1 + int(pick.below(maxWindowSide));
    // Mostly a few ticks; one input in eight runs long enough for the row to
    // travel and bounce.
    run.frames = 1 + (pick.below(8) == 0 ? pick.below(16) : pick.below(2));
    run.clockGiven = true;
    run.clockStart = pick.below(UINT32_MAX);
    run.clockStep = pick.below(4) == 0 ? pick.below(UINT32_MAX) : pick.below(200);

    putScratchProfile(data, size);
    draw(run, first);
    draw(run, second);
    if (first.trace != second.trace || first.pixels != second.pixels) {
        reportDifference(first, second);
        std::abort();
    }
    return 0;
}
