// Per tick of the default scene in the real program's window: frameTick
// alone against frameTick with its box put on screen by the Qt presenter and
// sent to the window system, in the same run. Needs a display
// (program_figures.sh runs it under Xvfb); the ratio is the figure.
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

// The argument: milliseconds between ticks. 0 runs them back to back, the
// X server still showing one box while the next is drawn; 1 lets them come
// apart, as the timer's do (55 ms in the program). The pause is not
// measured.
void pauseBetweenTicks(benchmark::State& state) {
    if (state.range(0) > 0) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
        state.ResumeTiming();
    }
}

// The presenter is taken away for the ticks alone: the window lives on as a
// record and its box goes nowhere.
void BM_FrameTickAlone(benchmark::State& state) {
    const UserPresenter presenter = *userPresenter();
    userSetPresenter(nullptr);
    for (auto _ : state) {
        frameTick(window);
        pauseBetweenTicks(state);
    }
    userSetPresenter(&presenter);
}

// As the program's loop runs a tick: the box goes to the window system when
// the context is released, and the loop then handles what has come.
void BM_FrameTickPresented(benchmark::State& state) {
    for (auto _ : state) {
        frameTick(window);
        QCoreApplication::processEvents();
        pauseBetweenTicks(state);
    }
}

BENCHMARK(BM_FrameTickAlone)->Arg(0)->Arg(1)->MinTime(2.0);
BENCHMARK(BM_FrameTickPresented)->Arg(0)->Arg(1)->MinTime(2.0);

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
