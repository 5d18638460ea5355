// loadSettings followed by loadSlotShapes for nine slots, on a file with the
// 38 settings keys and 99 shape records: once with the file unchanged since
// the last read (the profile layer's cache answers), once as a first read
// (the file replaced before every iteration, as another program's save
// replaces it). The baseline, measured in the same run, is reading the
// file's bytes once with plain stdio; the ratios are printed with the
// absolute figures and the targets (50 us unchanged, 1 ms first read).
#include "platform/profile/profile_cache.h"
#include "platform/profile/profile_file.h"
#include "viewer/resources/resources.h"
#include "viewer/settings/settings.h"
#include "viewer/shapes/shape_record.h"
#include "viewer/shapes/shapes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::filesystem::path folder;
std::filesystem::path iniPath;
std::string iniText;

// A record of `points` points on one contour, coordinates of three digits.
std::string shapeRecord(int number, int points) {
    std::string text = "S" + std::to_string(number) + "," + std::to_string(points) +
                       ",0,1,0,0,0,1,1," + std::to_string(points);
    for (int c = 2; c <= 13; ++c) {
        text += ",0,0";
    }
    for (int k = 1; k <= points; ++k) {
        text += "," + std::to_string(-500 + 20 * k) + "," + std::to_string(100 + 10 * (k % 7));
    }
    return text;
}

std::string benchmarkIni() {
    std::string text = "[GLYPHIX]\r\n";
    const char* keys[] = {"OPTIONC1", "OPTIONC2", "OPTIONC3", "OPTIONC4", "OPTIONC5", "OPTIONC6",
                          "OPTIONC7", "OPTIONC8", "OPTIONC9", "OPTIONP",  "STEPRAG",  "HABA",
                          "HABAJIDO", "SIZES",    "SIZE",     "SIZEY",    "SIZEIDO",  "COLOR",
                          "COLORS",   "TIMER",    "VIEW",     "BKMODE",   "ZANZOU",   "KAITEN",
                          "SCREEN_T", "SCREEN_L", "SCREEN_H", "SCREEN_W"};
    for (const char* key : keys) {
        text += std::string(key) + "=3\r\n";
    }
    // Nine slots spread over the list, so that look-ups go deep into it.
    for (int s = 1; s <= 9; ++s) {
        text += "OPTIONA" + std::to_string(s) + "=" + std::to_string(11 * s) + "\r\n";
    }
    text += "OPTIONN=9\r\n[MOJI ZAHYO]\r\n";
    for (int n = 1; n <= 99; ++n) {
        text += "ZAHYO" + std::to_string(n) + "=" + shapeRecord(n, 3 + n % 43) + "\r\n";
    }
    text += "ZAHYO100=ZAHYO-END\r\n";
    return text;
}

// Replaces the file the way a save does: a new file renamed over the old.
// Every replacement changes one value, so that the layer cannot reuse what
// it parsed before.
void replaceIni() {
    static bool odd = false;
    odd = !odd;
    iniText[iniText.find("TIMER=") + 6] = odd ? '4' : '5';
    std::filesystem::path temporary = folder / "glyphix.ini.new";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << iniText;
    }
    std::filesystem::rename(temporary, iniPath);
}

void setUp() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "glyphix-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    folder = pattern;
    iniPath = folder / "glyphix.ini";
    iniText = benchmarkIni();
    replaceIni();
    setProfileLocation((folder.string() + "/").c_str());
    registerViewerResources();
    loadKeyNames();
    startupLoadDone = false;
}

void loadSettingsAndShapes() {
    loadSettings();
    loadSlotShapes();
    benchmark::DoNotOptimize(settings);
    benchmark::ClobberMemory();
}

double unchangedSeconds = 0;
double firstReadSeconds = 0;
double baselineSeconds = 0;
double parseSeconds = 0;

double perIteration(const benchmark::State& state, double elapsed) {
    return state.iterations() > 0 ? elapsed / static_cast<double>(state.iterations()) : 0;
}

void BM_ReadFileBytes(benchmark::State& state) {
    std::vector<char> buffer(iniText.size() + 1);
    auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        FILE* file = std::fopen(iniPath.c_str(), "rb");
        size_t read = std::fread(buffer.data(), 1, buffer.size(), file);
        std::fclose(file);
        benchmark::DoNotOptimize(read);
    }
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    baselineSeconds = perIteration(state, elapsed.count());
}

void BM_LoadUnchangedFile(benchmark::State& state) {
    loadSettingsAndShapes(); // the cache holds the file from here on
    auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        loadSettingsAndShapes();
    }
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    unchangedSeconds = perIteration(state, elapsed.count());
    state.counters["us"] = unchangedSeconds * 1e6;
}

void BM_LoadReplacedFile(benchmark::State& state) {
    double measured = 0;
    unsigned long buildsBefore = profile::profileIndexBuilds();
    for (auto _ : state) {
        state.PauseTiming();
        replaceIni(); // from here on the replaced file is a first read
        state.ResumeTiming();
        auto started = std::chrono::steady_clock::now();
        loadSettingsAndShapes();
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        measured += elapsed.count();
    }
    firstReadSeconds = perIteration(state, measured);
    state.counters["us"] = firstReadSeconds * 1e6;
    // 1 when every iteration parsed the file anew.
    state.counters["reads"] =
        perIteration(state, static_cast<double>(profile::profileIndexBuilds() - buildsBefore));
}

// The shape loader's own share: the nine slots' records parsed and checked
// from memory, without the profile layer.
void BM_ParseNineRecords(benchmark::State& state) {
    std::vector<std::string> records;
    for (int s = 1; s <= 9; ++s) {
        records.push_back(shapeRecord(11 * s, 3 + (11 * s) % 43));
    }
    auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const std::string& text : records) {
            ShapeRecord record;
            parseShapeRecord(text.data(), static_cast<int>(text.size()), &record);
            benchmark::DoNotOptimize(shapeFitsModel(record));
        }
    }
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    parseSeconds = perIteration(state, elapsed.count());
}

BENCHMARK(BM_ReadFileBytes);
BENCHMARK(BM_ParseNineRecords);
BENCHMARK(BM_LoadUnchangedFile);
BENCHMARK(BM_LoadReplacedFile);

} // namespace

int main(int argc, char** argv) {
    setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("baseline, reading the file's %zu bytes: %.2f us\n", iniText.size(),
                baselineSeconds * 1e6);
    std::printf("parsing the nine records alone: %.2f us\n", parseSeconds * 1e6);
    std::printf("unchanged file: %.2f us (target 50 us), %.2f x baseline\n", unchangedSeconds * 1e6,
                unchangedSeconds / baselineSeconds);
    std::printf("first read: %.2f us (target 1000 us), %.2f x baseline\n", firstReadSeconds * 1e6,
                firstReadSeconds / baselineSeconds);
    std::filesystem::remove_all(folder);
    return 0;
}
