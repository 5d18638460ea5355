// The editor's start and its grid. Reading a file of 99 records of 45 points
// (the largest the viewer reads) as the editor does at its start, against
// the baseline of the same run: one open, read and close of the file's
// bytes; the profile calls of that start alone (the reading itself), also
// as a new process's first; the same read and the main window made and
// shown (the Qt presenter on Qt's offscreen platform); and a repaint of the
// grid with 45 points while a point is dragged, which must keep up with the
// mouse (under 4 ms).
#include "bench/baseline.h"
#include "editor/editor_classes.h"
#include "editor/glyphed.h"
#include "editor/grid_paint.h"
#include "editor/grid_view.h"
#include "editor/model/record_book.h"
#include "editor/resources/resources.h"
#include "platform/profile/profile_cache.h"
#include "platform/profile/profile_file.h"
#include "platform/qt/qt_presenter.h"
#include "platform/win32.h"
#include "viewer/resources/resources.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// 45 points on a circle of radius 90: the widest numbers the grid makes.
EditShape circle45() {
    EditShape shape{1, {{1, {}}}};
    for (int k = 0; k < 45; ++k) {
        double angle = 2 * M_PI * k / 45;
        shape.figures[0].points.push_back(
            {static_cast<int32_t>(std::lround(90 * std::cos(angle))),
             static_cast<int32_t>(std::lround(90 * std::sin(angle)))});
    }
    return shape;
}

struct BenchFile {
    std::string folder;
    std::string path;

    BenchFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder = pattern;
        path = folder + "/glyphix.ini";
        std::string text = "[GLYPHIX]\r\nSIZE=10\r\n\r\n[MOJI ZAHYO]\r\n";
        EditShape shape = circle45();
        for (int k = 1; k <= 99; ++k) {
            char value[shapeValueMaxLength + 1];
            std::string name = "NAME" + std::to_string(k);
            formatShapeRecord(shape.toRecord(name.c_str()), value, sizeof value);
            text += "ZAHYO" + std::to_string(k) + "=" + value + "\r\n";
        }
        std::ofstream(path, std::ios::binary) << text;
        setProfileLocation((folder + "/").c_str());
        // A file read within one tick of the file system's clock after its
        // last change is checked byte by byte; "unchanged" means older.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~BenchFile() { std::filesystem::remove_all(folder); }
};

BenchFile& benchFile() {
    static BenchFile file;
    return file;
}

QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_editor";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* created = new QApplication(argc, argv);
        installQtPresenter();
        registerViewerResources();
        registerEditorResources();
        registerEditorClasses(GetModuleHandleA(nullptr));
        return created;
    }();
    return *instance;
}

void readFileBytes() {
    bench::readFileBytes(benchFile().path.c_str());
}

// What the editor's start reads; `firstRead`: the file as yet unseen by the
// process, so the profile layer opens, reads and indexes it and starts
// watching its folder.
void readAllRecords(RecordBook& book, bool firstRead = true) {
    if (firstRead) {
        profile::forgetCachedProfile(benchFile().path.c_str());
    }
    book.load();
    if (book.count() != 99) {
        std::abort();
    }
}

using bench::Clock;

// The baseline of this run: a raw read of the file.
bench::Baseline baseline(readFileBytes);

void BM_BaselineReadFileBytes(benchmark::State& state) {
    benchFile();
    for (auto _ : state) {
        readFileBytes();
    }
}
BENCHMARK(BM_BaselineReadFileBytes)->Unit(benchmark::kMicrosecond);

// The editor's whole load of its records: the reading and its own keeping
// of them (each record's name taken out, a record object made).
void BM_ReadAllRecords(benchmark::State& state) {
    benchFile();
    baseline.microseconds();
    RecordBook book;
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        readAllRecords(book);
    }
    baseline.report(state, start);
}
BENCHMARK(BM_ReadAllRecords)->Unit(benchmark::kMicrosecond);

// The same with the file's text already held by the profile layer: the
// records' reading and parsing alone.
void BM_ReadAllRecordsOfAFileSeenBefore(benchmark::State& state) {
    benchFile();
    baseline.microseconds();
    RecordBook book;
    readAllRecords(book);
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        readAllRecords(book, false);
    }
    baseline.report(state, start);
}
BENCHMARK(BM_ReadAllRecordsOfAFileSeenBefore)->Unit(benchmark::kMicrosecond);

// The reading itself: the profile calls of the editor's start (the list of
// the section's keys, then "ZAHYO1" to "ZAHYO99" and the terminator's key,
// into the editor's buffer), on a file as yet unseen by the process, so the
// profile layer opens, reads and indexes it. Target: at most 5 times the
// baseline.
char startKeys[100][16];

void readAsTheEditorStarts() {
    if (startKeys[0][0] == '\0') {
        for (int k = 0; k < 100; ++k) {
            std::snprintf(startKeys[k], sizeof startKeys[k], "ZAHYO%d", k + 1);
        }
    }
    char value[2 * (shapeValueMaxLength + 1)];
    benchmark::DoNotOptimize(
        GetPrivateProfileStringA("MOJI ZAHYO", nullptr, "", value, sizeof value, "glyphix.ini"));
    for (const char* key : startKeys) {
        benchmark::DoNotOptimize(GetPrivateProfileStringA("MOJI ZAHYO", key, "ZAHYO-END", value,
                                                          sizeof value, "glyphix.ini"));
    }
}

void readAsTheEditorStartsOnAnUnseenFile() {
    profile::forgetCachedProfile(benchFile().path.c_str());
    readAsTheEditorStarts();
}

void BM_EditorStartReads(benchmark::State& state) {
    benchFile();
    bench::runAgainstBaseline(state, readAsTheEditorStartsOnAnUnseenFile, readFileBytes);
}
BENCHMARK(BM_EditorStartReads)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same calls with the file's text already held by the profile layer.
void BM_EditorStartReadsOfAFileSeenBefore(benchmark::State& state) {
    benchFile();
    readAsTheEditorStarts();
    bench::runAgainstBaseline(state, readAsTheEditorStarts, readFileBytes);
}
BENCHMARK(BM_EditorStartReadsOfAFileSeenBefore)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same calls as the first of a new process (a forked child, which makes
// its own watch of the folder): the layer's once-per-process set-up included.
// The child times itself; forking and waiting are not counted.
void BM_EditorStartReadsInANewProcess(benchmark::State& state) {
    benchFile();
    double seconds = 0;
    for (auto _ : state) {
        int times[2];
        if (pipe(times) != 0) {
            std::abort();
        }
        pid_t child = fork();
        if (child == 0) {
            forgetProfileCache();
            Clock::time_point started = Clock::now();
            readAsTheEditorStarts();
            double took = std::chrono::duration<double>(Clock::now() - started).count();
            _exit(write(times[1], &took, sizeof took) == sizeof took ? 0 : 1);
        }
        double took = 0;
        if (child < 0 || read(times[0], &took, sizeof took) != sizeof took) {
            std::abort();
        }
        waitpid(child, nullptr, 0);
        close(times[0]);
        close(times[1]);
        state.SetIterationTime(took);
        seconds += took;
    }
    state.counters["baseline_us"] = baseline.microseconds();
    state.counters["x_baseline"] =
        seconds * 1e6 / static_cast<double>(state.iterations()) / baseline.microseconds();
}
BENCHMARK(BM_EditorStartReadsInANewProcess)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ReadAndShowMainWindow(benchmark::State& state) {
    benchFile();
    application();
    for (auto _ : state) {
        RecordBook book;
        readAllRecords(book);
        HWND window = createGlyphedWindow(GetModuleHandleA(nullptr), book);
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&msg);
        }
        DestroyWindow(window); // nothing unsaved: closing asks nothing
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&msg);
        }
    }
}
BENCHMARK(BM_ReadAndShowMainWindow)->Unit(benchmark::kMillisecond);

// Target: under 4 ms.
void BM_RepaintGridWhileDragging(benchmark::State& state) {
    application();
    GridView grid;
    grid.setZoom(1, 376);
    EditShape shape = circle45();
    grid.setShape(shape, true);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP picture = CreateCompatibleBitmap(dc, 376, 376);
    HGDIOBJ previous = SelectObject(dc, picture);
    PixelPoint first = grid.pixelOf(shape.figures[0].points[0]);
    grid.press(first, false);
    int step = 0;
    for (auto _ : state) {
        grid.move({first.x - (step % 20), first.y + (step % 20)});
        paintGrid(dc, grid, 0, 0, 376, 376);
        ++step;
    }
    grid.release(first);
    SelectObject(dc, previous);
    DeleteObject(picture);
    DeleteDC(dc);
}
BENCHMARK(BM_RepaintGridWhileDragging)->Unit(benchmark::kMillisecond);

} // namespace
