// Arbitrary bytes as the INI file, then the viewer's window creation, its
// paint and 50 timer ticks on a headless window, with the drawing recorder
// on. The window is held at 320x240 and the clock fixed, so every input runs
// quickly and the same way twice; the sanitizers do the checking.
#include "tools/glyphix-render/render_session.h"

#include "platform/gdi/trace.h"
#include "platform/profile/profile_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr uint32_t tickCount = 50;

char folder[] = "/tmp/glyphix-fuzz-frame-XXXXXX";
char iniFile[sizeof folder + 16];

void removeScratch() {
    std::remove(iniFile);
    std::remove(folder);
}

std::string prepareIniPath() {
    if (mkdtemp(folder) == nullptr) {
        std::abort();
    }
    std::snprintf(iniFile, sizeof iniFile, "%s/glyphix.ini", folder);
    setProfileLocation(iniFile);
    std::atexit(removeScratch);
    return iniFile;
}

void replaceFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file != nullptr && (size == 0 || std::fwrite(data, 1, size, file) == size);
    if (file == nullptr || std::fclose(file) != 0 || !written) {
        std::abort();
    }
}

// The recorder formats every call; its lines are dropped.
void ignoreLine(const char*, void*) {}

bool keepGoing(int, HWND, void*) {
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string iniPath = prepareIniPath();
    replaceFile(iniPath, data, size);
    gdiSetTraceSink(ignoreLine, nullptr);
    RenderRun run;
    run.width = 320;
    run.height = 240;
    run.frames = tickCount;
    run.clockGiven = true;
    run.clockStart = 1000;
    run.clockStep = 50;
    if (!runRender(run, keepGoing, nullptr)) {
        std::abort(); // the off-screen window must always come up
    }
    gdiSetTraceSink(nullptr, nullptr);
    return 0;
}
