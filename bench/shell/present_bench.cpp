// Per tick of the default scene in the real program's window: frameTick
// alone against frameTick with its box put on screen by the Qt presenter and
// sent to the window system, in the same run; and the same for one pixel,
// the fixed cost of a present apart from the pixels. Needs a display
// (program_figures.sh runs it under Xvfb); the ratios are the figures.
#include "platform/profile/profile_file.h"
#include "platform/qt/qt_presenter.h"
#include "platform/user/presenter.h"
#include "viewer/render/frame_tick.h"
#include "viewer/resources/resources.h"
#include "viewer/shell/main_window.h"
#include "viewer/shell/shell_state.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <map>
#include <thread>

namespace {

HWND window = nullptr;

void showViewer() {
    setProfileLocation("/nonexistent/glyphix-bench/glyphix.ini");
    registerViewerResources();
    shellState.instance = GetModuleHandleA(nullptr);
    registerMainWindowClass();
    window = createMainWindow();
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
    }
}

// The process's CPU time, every thread's (Qt's event thread included).
double cpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// CPU time spent in the pauses of the running benchmark, left out of its
// figure.
double pausedMicroseconds = 0;

// The argument: milliseconds between ticks. 0 runs them back to back, the
// X server still showing one box while the next is drawn; 1 lets them come
// apart, as the timer's do (55 ms in the program). The pause is not
// measured.
void pauseBetweenTicks(benchmark::State& state) {
    if (state.range(0) > 0) {
        double start = cpuMicroseconds();
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
        state.ResumeTiming();
        pausedMicroseconds += cpuMicroseconds() - start;
    }
}

// CPU time of a tick alone, by pause: the baseline of the presented ticks.
std::map<int64_t, double> aloneMicroseconds;

double perTick(benchmark::State& state, double startMicroseconds) {
    double microseconds = (cpuMicroseconds() - startMicroseconds - pausedMicroseconds) /
                          static_cast<double>(state.iterations());
    state.counters["cpu_us"] = microseconds;
    return microseconds;
}

// CPU time of `step` alone, by pause: the presenter is taken away, so the
// window lives on as a record and what it draws goes nowhere.
double measureAlone(benchmark::State& state, void (*step)()) {
    const UserPresenter presenter = *userPresenter();
    userSetPresenter(nullptr);
    pausedMicroseconds = 0;
    double start = cpuMicroseconds();
    for (auto _ : state) {
        step();
        pauseBetweenTicks(state);
    }
    double microseconds = perTick(state, start);
    userSetPresenter(&presenter);
    return microseconds;
}

// CPU time of `step` as the program's loop runs it: what it draws goes to
// the window system when the context is released, and the loop then handles
// what has come.
double measurePresented(benchmark::State& state, void (*step)()) {
    pausedMicroseconds = 0;
    double start = cpuMicroseconds();
    for (auto _ : state) {
        step();
        QCoreApplication::processEvents();
        pauseBetweenTicks(state);
    }
    return perTick(state, start);
}

void tickOnce() {
    frameTick(window);
}

void BM_FrameTickAlone(benchmark::State& state) {
    aloneMicroseconds[state.range(0)] = measureAlone(state, tickOnce);
}

// A tick presented. The figure is x_alone, its CPU time as a multiple of the
// tick's alone.
void BM_FrameTickPresented(benchmark::State& state) {
    double microseconds = measurePresented(state, tickOnce);
    if (aloneMicroseconds[state.range(0)] > 0) {
        state.counters["x_alone"] = microseconds / aloneMicroseconds[state.range(0)];
    }
}

// The fixed cost of a present, apart from the pixels: a context that draws
// one pixel of the window and is released, alone (no presenter) and with
// the pixel put on screen and the loop's events handled; fixed_us is the
// difference. The argument as above.
void drawOnePixel() {
    HDC dc = GetDC(window);
    const POINT corners[4] = {{5, 5}, {6, 5}, {6, 6}, {5, 6}};
    Polygon(dc, corners, 4);
    ReleaseDC(window, dc);
}

std::map<int64_t, double> onePixelAloneMicroseconds;

void BM_OnePixelAlone(benchmark::State& state) {
    onePixelAloneMicroseconds[state.range(0)] = measureAlone(state, drawOnePixel);
}

void BM_OnePixelPresented(benchmark::State& state) {
    double microseconds = measurePresented(state, drawOnePixel);
    state.counters["fixed_us"] = microseconds - onePixelAloneMicroseconds[state.range(0)];
}

// Back to back for two seconds; with the ticks apart, a fixed number of
// them (some ten seconds, most of it the pauses).
BENCHMARK(BM_FrameTickAlone)->Arg(0)->MinTime(2.0);
BENCHMARK(BM_FrameTickAlone)->Arg(1)->Iterations(8000);
BENCHMARK(BM_FrameTickPresented)->Arg(0)->MinTime(2.0);
BENCHMARK(BM_FrameTickPresented)->Arg(1)->Iterations(8000);
BENCHMARK(BM_OnePixelAlone)->Arg(0)->MinTime(1.0);
BENCHMARK(BM_OnePixelAlone)->Arg(1)->Iterations(4000);
BENCHMARK(BM_OnePixelPresented)->Arg(0)->MinTime(1.0);
BENCHMARK(BM_OnePixelPresented)->Arg(1)->Iterations(4000);

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    installQtPresenter();
    showViewer();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    DestroyWindow(window);
    return 0;
}
