// glyphix-render's command line.
#pragma once

#include <cstdint>
#include <string>

constexpr uint32_t defaultFrameCount = 36;
// Enough for minutes of animation; more would only fill a disk.
constexpr uint32_t maxFrameCount = 1000000;

struct RenderOptions {
    std::string iniPath; // empty: the user's own glyphix.ini
    int width = 0;       // 0: the file's "SCREEN_W" x "SCREEN_H"
    int height = 0;
    uint32_t frames = defaultFrameCount;
    bool clockGiven = false; // otherwise start 0, step the file's "TIMER"
    uint32_t clockStart = 0;
    uint32_t clockStep = 0;
    std::string desktopPath; // empty: a black screen
    std::string pngDir;
    std::string gifPath;
    std::string tracePath; // "-" is standard output
    bool help = false;
    bool version = false;
};

// Fills `options` from the arguments after the program name. On a bad
// argument returns false with a one-line message naming the option in `error`.
bool parseRenderOptions(int argc, const char* const* argv, RenderOptions* options,
                        std::string* error);

// The usage and a line for each option, for --help.
extern const char renderHelp[];
