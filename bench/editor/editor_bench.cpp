// The editor's start and its grid. Reading a file of 99 records of 45 points
// (the largest the viewer reads) as the editor does at its start, against
// the baseline of the same run: one open, read and close of the file's
// bytes; the same read and the main window shown (Qt's offscreen platform);
// and a repaint of the grid with 45 points while a point is dragged, which
// must keep up with the mouse (under 4 ms).
#include "bench/baseline.h"
#include "editor/editor_look.h"
#include "editor/glyphed.h"
#include "editor/grid_view.h"
#include "editor/model/record_book.h"
#include "platform/profile/profile_cache.h"
#include "platform/profile/profile_file.h"
#include "platform/win32.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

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
        applyEditorLook();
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

// Target: at most 5 times the baseline.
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

// For comparison: the 99 value reads alone through the profile layer, as
// the viewer's loader makes them, into a buffer of 1024 bytes.
void BM_ProfileLayerReads99Values(benchmark::State& state) {
    benchFile();
    baseline.microseconds();
    char value[1024];
    GetPrivateProfileStringA("MOJI ZAHYO", "ZAHYO1", "", value, sizeof value, "glyphix.ini");
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        for (int k = 1; k <= 99; ++k) {
            char key[16];
            std::snprintf(key, sizeof key, "ZAHYO%d", k);
            benchmark::DoNotOptimize(GetPrivateProfileStringA("MOJI ZAHYO", key, "ZAHYO-END", value,
                                                              sizeof value, "glyphix.ini"));
        }
    }
    baseline.report(state, start);
}
BENCHMARK(BM_ProfileLayerReads99Values)->Unit(benchmark::kMicrosecond);

// For comparison: the profile layer's first read of the file, one value.
void BM_ProfileLayerFirstRead(benchmark::State& state) {
    benchFile();
    baseline.microseconds();
    char value[1024];
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        profile::forgetCachedProfile(benchFile().path.c_str());
        benchmark::DoNotOptimize(GetPrivateProfileStringA("MOJI ZAHYO", "ZAHYO1", "", value,
                                                          sizeof value, "glyphix.ini"));
    }
    baseline.report(state, start);
}
BENCHMARK(BM_ProfileLayerFirstRead)->Unit(benchmark::kMicrosecond);

void BM_ReadAndShowMainWindow(benchmark::State& state) {
    benchFile();
    application();
    for (auto _ : state) {
        RecordBook book;
        readAllRecords(book);
        GLYPHED window(book);
        window.show();
        QApplication::processEvents();
        window.repaint();
        book = RecordBook{}; // nothing unsaved: closing asks nothing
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
    grid.show();
    QApplication::processEvents();
    QPoint first = grid.pixelOf(shape.figures[0].points[0]).toPoint();
    QTest::mousePress(&grid, Qt::LeftButton, {}, first);
    int step = 0;
    for (auto _ : state) {
        QTest::mouseMove(&grid, first + QPoint(-(step % 20), step % 20));
        grid.repaint();
        ++step;
    }
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, first);
}
BENCHMARK(BM_RepaintGridWhileDragging)->Unit(benchmark::kMillisecond);

} // namespace
