// The reads of one viewer repaint through the profile layer: the 38 keys of
// a settings load and nine shape records of 512 bytes, on a file with 99
// records. Measured with the file unchanged since the last read and as a
// first read (nothing cached), each against the baseline of the same run:
// one open, read and close of the file's bytes. The cost of one write is
// measured last.
#include "bench/baseline.h"
#include "platform/profile/profile_cache.h"
#include "platform/profile/profile_file.h"
#include "platform/win32.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

const char* const kSettingKeys[] = {
    "OPTIONA1", "OPTIONA2", "OPTIONA3", "OPTIONA4", "OPTIONA5", "OPTIONA6", "OPTIONA7", "OPTIONA8",
    "OPTIONA9", "OPTIONC1", "OPTIONC2", "OPTIONC3", "OPTIONC4", "OPTIONC5", "OPTIONC6", "OPTIONC7",
    "OPTIONC8", "OPTIONC9", "OPTIONN",  "OPTIONP",  "STEPRAG",  "HABA",     "HABAJIDO", "SIZES",
    "SIZE",     "SIZEY",    "SIZEIDO",  "COLOR",    "COLORS",   "TIMER",    "VIEW",     "BKMODE",
    "ZANZOU",   "KAITEN",   "SCREEN_T", "SCREEN_L", "SCREEN_H", "SCREEN_W"};

// A record of 45 points with three-character coordinates: about 300 bytes.
std::string shapeRecord(int number) {
    std::string record = "NAME" + std::to_string(number) + ",45,1,1,0,0,0,1,1,45";
    for (int pair = 2; pair <= 13; ++pair)
        record += ",0,0";
    for (int point = 1; point <= 45; ++point)
        record += "," + std::to_string(100 + point) + "," + std::to_string(-100 - point);
    return record;
}

struct BenchFile {
    std::string folder;
    std::string path;

    BenchFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        folder = pattern;
        // The viewer's own case: the bare name in the default location.
        std::filesystem::create_directory(folder + "/glyphix");
        path = folder + "/glyphix/glyphix.ini";
        std::string text = "[GLYPHIX]\r\n";
        int value = 0;
        for (const char* key : kSettingKeys)
            text += std::string(key) + "=" + std::to_string(++value) + "\r\n";
        text += "\r\n[MOJI ZAHYO]\r\n";
        for (int k = 1; k <= 99; ++k)
            text += "ZAHYO" + std::to_string(k) + "=" + shapeRecord(k) + "\r\n";
        text += "ZAHYO100=ZAHYO-END\r\n";
        std::ofstream(path, std::ios::binary) << text;
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        setProfileLocation(nullptr);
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

void readOneRepaint() {
    INT sum = 0;
    for (const char* key : kSettingKeys)
        sum += static_cast<INT>(GetPrivateProfileIntA("GLYPHIX", key, 0, "glyphix.ini"));
    char record[512];
    for (int slot = 1; slot <= 9; ++slot) {
        std::string key = "ZAHYO" + std::to_string(slot * 11);
        sum += static_cast<INT>(GetPrivateProfileStringA("MOJI ZAHYO", key.c_str(), "ZAHYO-END",
                                                         record, sizeof record, "glyphix.ini"));
    }
    benchmark::DoNotOptimize(sum);
}

void readFileBytes() {
    bench::readFileBytes(benchFile().path.c_str());
}

using bench::Clock;

// The baseline of this run: a raw read of the file.
bench::Baseline baseline(readFileBytes);

void BM_BaselineReadFileBytes(benchmark::State& state) {
    for (auto _ : state)
        readFileBytes();
}
BENCHMARK(BM_BaselineReadFileBytes)->Unit(benchmark::kMicrosecond);

// Target: at most 50 us.
void BM_RepaintReadsUnchangedFile(benchmark::State& state) {
    benchFile();
    baseline.microseconds();
    readOneRepaint();
    Clock::time_point start = Clock::now();
    for (auto _ : state)
        readOneRepaint();
    baseline.report(state, start);
}
BENCHMARK(BM_RepaintReadsUnchangedFile)->Unit(benchmark::kMicrosecond);

// Target: at most 1 ms.
void BM_RepaintReadsFirstRead(benchmark::State& state) {
    const std::string& path = benchFile().path;
    baseline.microseconds();
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        profile::forgetCachedProfile(path.c_str());
        readOneRepaint();
    }
    baseline.report(state, start);
}
BENCHMARK(BM_RepaintReadsFirstRead)->Unit(benchmark::kMicrosecond);

// One settings write: lock, read, edit, write a temporary, flush it and the
// folder to disk, rename. Registered last: it changes the file.
void BM_WriteOneKey(benchmark::State& state) {
    benchFile();
    unsigned value = 0;
    for (auto _ : state) {
        std::string text = std::to_string(++value % 2);
        benchmark::DoNotOptimize(
            WritePrivateProfileStringA("GLYPHIX", "SCREEN_L", text.c_str(), "glyphix.ini"));
    }
}
BENCHMARK(BM_WriteOneKey)->Unit(benchmark::kMicrosecond);

} // namespace
