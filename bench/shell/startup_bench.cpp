// Start-up to the first painted client area: the program is started as a
// user starts it, without an INI file (a 640 x 480 window at 0, 0 with a
// black background), and the X server's screen is read at the middle of the
// client area until the first paint has made it black. The baseline is the
// least a Qt program of the same kind costs: this program again, showing one
// black widget there. Needs an X server with a window manager and a desktop
// that is not black at that point (program_figures.sh runs it so).
// Usage: bench_startup GLYPHIX [benchmark flags]
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

const char* const floorFlag = "--black-window";
std::string glyphix;
std::string self;

// Where the client area of a 640 x 480 window at 0, 0 certainly lies.
constexpr int probeX = 320;
constexpr int probeY = 240;

using Clock = std::chrono::steady_clock;

class Screen {
  public:
    Screen() : connection_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~Screen() { xcb_disconnect(connection_); }
    bool usable() const { return xcb_connection_has_error(connection_) == 0; }

    // The pixel at the probe point as 0x00RRGGBB, or -1.
    long probe() {
        xcb_get_image_cookie_t cookie =
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, probeX, probeY, 1, 1, ~0u);
        xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, cookie, nullptr);
        long pixel = -1;
        if (reply != nullptr && xcb_get_image_data_length(reply) >= 4) {
            uint32_t value;
            std::memcpy(&value, xcb_get_image_data(reply), 4);
            pixel = value & 0xffffff;
        }
        free(reply);
        return pixel;
    }

  private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
};

bool waitFor(Screen& screen, bool black, Clock::time_point* when) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        long pixel = screen.probe();
        if ((pixel == 0) == black) {
            *when = Clock::now();
            return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// One start: from the spawn to the black probe point, in seconds (0 for a
// failed start), then the program is ended and its window gone before the
// next start.
double startOnce(benchmark::State& state, Screen& screen, std::vector<std::string> arguments) {
    std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("glyphix-startup-" + std::to_string(getpid()));
    std::filesystem::remove_all(config);
    std::filesystem::create_directories(config);
    std::vector<std::string> environment{"XDG_CONFIG_HOME=" + config.string()};
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0) {
            environment.emplace_back(*e);
        }
    }
    std::vector<char*> argv;
    std::vector<char*> envp;
    for (std::string& a : arguments) {
        argv.push_back(a.data());
    }
    for (std::string& e : environment) {
        envp.push_back(e.data());
    }
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        state.SkipWithError("the program could not be started");
        return 0;
    }
    Clock::time_point painted;
    bool seen = waitFor(screen, true, &painted);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    Clock::time_point gone;
    waitFor(screen, false, &gone);
    std::filesystem::remove_all(config);
    if (!seen) {
        state.SkipWithError("no black client area within 10 s");
        return 0;
    }
    double seconds = std::chrono::duration<double>(painted - start).count();
    state.SetIterationTime(seconds);
    return seconds;
}

// The mean start-up in seconds.
double run(benchmark::State& state, const std::vector<std::string>& arguments) {
    Screen screen;
    if (!screen.usable() || screen.probe() == 0) {
        state.SkipWithError("needs an X server whose screen is not black at the probe point");
        return 0;
    }
    double total = 0;
    for (auto _ : state) {
        total += startOnce(state, screen, arguments);
    }
    return total / static_cast<double>(state.iterations());
}

double qtWindowSeconds = 0;

void BM_QtBlackWindow(benchmark::State& state) {
    qtWindowSeconds = run(state, {self, floorFlag});
}

// The figure beside the time: x_qt_window, the start-up as a multiple of the
// Qt window's.
void BM_GlyphixFirstPaint(benchmark::State& state) {
    double seconds = run(state, {glyphix});
    if (qtWindowSeconds > 0) {
        state.counters["x_qt_window"] = seconds / qtWindowSeconds;
    }
}

BENCHMARK(BM_QtBlackWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlyphixFirstPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

class BlackWidget : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

// The baseline program: a Qt window over the same place, painted black.
int showBlackWindow(int argc, char** argv) {
    QApplication application(argc, argv);
    BlackWidget widget;
    widget.setGeometry(0, 0, 640, 480);
    widget.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], floorFlag) == 0) {
        return showBlackWindow(argc, argv);
    }
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: bench_startup GLYPHIX [benchmark flags]\n");
        return 2;
    }
    self = std::filesystem::canonical("/proc/self/exe").string();
    glyphix = argv[1];
    argv[1] = argv[0];
    ++argv;
    --argc;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
