// Microseconds per frame tick for the viewer's default start and for the
// largest scene, and for the largest the ratio to the least any frame must
// cost: filling its box once and copying it to the window once.

#include "bench/render/bench_window.h"
#include "bench/render/default_scene.h"
#include "tests/viewer/render/frame_tick_test_largest_scene.h"

#include "platform/gdi/trace.h"
#include "platform/win32.h"
#include "viewer/render/frame_tick.h"
#include "viewer/render/scene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

struct FrameSize {
    int width, height, x, y;
};

void collectFrame(const char* line, void* context) {
    FrameSize frame;
    if (std::sscanf(line, "frame %d %d %d %d", &frame.width, &frame.height, &frame.x, &frame.y) ==
        4) {
        static_cast<std::vector<FrameSize>*>(context)->push_back(frame);
    }
}

// The frames of one turn, as the recorder sees them.
std::vector<FrameSize> framesOfOneTurn(void (*layOut)(), const BenchWindow& window) {
    std::vector<FrameSize> frames;
    window.layOutAgain(layOut);
    gdiSetTraceSink(collectFrame, &frames);
    for (int i = 0; i < ticksPerTurn; ++i) {
        frameTick(window.window());
    }
    gdiSetTraceSink(nullptr, nullptr);
    return frames;
}

// Filling a bitmap of each frame's size with one polygon and copying it to
// the window; the bitmaps exist beforehand, their memory already touched.
double fillAndCopySeconds(const std::vector<FrameSize>& frames, HWND window) {
    HDC windowDC = GetDC(window);
    std::vector<HBITMAP> bitmaps;
    std::vector<HDC> contexts;
    for (const FrameSize& f : frames) {
        bitmaps.push_back(CreateCompatibleBitmap(windowDC, f.width, f.height));
        contexts.push_back(CreateCompatibleDC(windowDC));
        SelectObject(contexts.back(), bitmaps.back());
    }
    HBRUSH brush = CreateSolidBrush(0);
    for (size_t i = 0; i < frames.size(); ++i) {
        BitBlt(contexts[i], 0, 0, frames[i].width, frames[i].height, windowDC, 0, 0, SRCCOPY);
    }
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < frames.size(); ++i) {
        const FrameSize& f = frames[i];
        const POINT corners[4] = {{0, 0}, {f.width, 0}, {f.width, f.height}, {0, f.height}};
        HGDIOBJ previous = SelectObject(contexts[i], brush);
        Polygon(contexts[i], corners, 4);
        SelectObject(contexts[i], previous);
        BitBlt(windowDC, f.x, f.y, f.width, f.height, contexts[i], 0, 0, SRCCOPY);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    DeleteObject(brush);
    for (size_t i = 0; i < frames.size(); ++i) {
        DeleteDC(contexts[i]);
        DeleteObject(bitmaps[i]);
    }
    ReleaseDC(window, windowDC);
    return seconds;
}

// One iteration is one turn of the row from a fresh layout.
void benchTurns(benchmark::State& state, void (*layOut)(), bool withBaseline) {
    layOut();
    BenchWindow window;
    const std::vector<FrameSize> frames = framesOfOneTurn(layOut, window);
    double tickSeconds = 0.0;
    double baselineSeconds = 0.0;
    for (auto _ : state) {
        window.layOutAgain(layOut);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < ticksPerTurn; ++i) {
            frameTick(window.window());
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        tickSeconds += seconds;
        if (withBaseline) {
            baselineSeconds += fillAndCopySeconds(frames, window.window());
        }
    }
    const double turns = static_cast<double>(state.iterations());
    state.counters["usPerTick"] = tickSeconds / turns / ticksPerTurn * 1e6;
    long long pixels = 0;
    for (const FrameSize& f : frames) {
        pixels += static_cast<long long>(f.width) * f.height;
    }
    state.counters["framePixels"] = static_cast<double>(pixels) / ticksPerTurn;
    if (withBaseline) {
        state.counters["fillCopyUs"] = baselineSeconds / turns / ticksPerTurn * 1e6;
        state.counters["ratio"] = tickSeconds / baselineSeconds;
    }
}

void BM_FrameTickDefaultStart(benchmark::State& state) {
    benchTurns(state, layOutDefaultScene, false);
}
BENCHMARK(BM_FrameTickDefaultStart)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FrameTickLargestScene(benchmark::State& state) {
    benchTurns(state, layOutLargestScene, true);
}
BENCHMARK(BM_FrameTickLargestScene)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
