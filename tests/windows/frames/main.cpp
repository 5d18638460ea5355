// glyphix-frames: glyphix-render's animation on a real window of the system,
// for the tests that compare the two under Wine. It runs the viewer's window
// creation, one paint and N timer ticks on a window shown on the screen, with
// the system's own USER and GDI, and writes the client area after each as a
// PNG frame, as glyphix-render --png does. The viewer reads the user's own
// INI file where the program keeps it; the file's place is printed.
//
//     glyphix-frames [--size WxH] [--frames N] [--clock START:STEP] --png DIR
#include "tests/windows/frames/png_file.h"

#include "tools/glyphix-render/options.h"
#include "tools/glyphix-render/render_session.h"
#include "viewer/settings/settings.h"

#include <cstdio>
#include <string>

namespace {

constexpr int exitBadArgument = 2;
constexpr int exitOutputFailed = 1;

int badArgument(const std::string& message) {
    std::fprintf(stderr, "glyphix-frames: %s\n", message.c_str());
    return exitBadArgument;
}

// The options of glyphix-render that a window on the system's screen cannot
// follow: the program's file is the user's own, the desktop is the screen's.
const char* refusedOption(const RenderOptions& options) {
    if (!options.iniPath.empty()) {
        return "--ini: the viewer reads the user's own file";
    }
    if (!options.desktopPath.empty()) {
        return "--desktop: the desktop is the screen's";
    }
    if (!options.gifPath.empty() || !options.tracePath.empty()) {
        return "--gif and --trace are glyphix-render's own";
    }
    if (options.pngDir.empty()) {
        return "--png DIR is needed";
    }
    return nullptr;
}

struct FrameFiles {
    std::string folder;
    bool failed = false;
};

bool writeFrame(int number, HWND window, void* context) {
    FrameFiles& files = *static_cast<FrameFiles*>(context);
    char name[24];
    std::snprintf(name, sizeof name, "\\frame-%04d.png", number);
    const Image image = windowImage(window);
    files.failed = image.pixels.empty() || !writePngFile(files.folder + name, image);
    return !files.failed;
}

} // namespace

int main(int argc, char** argv) {
    RenderOptions options;
    std::string error;
    if (!parseRenderOptions(argc - 1, argv + 1, &options, &error)) {
        // The parser names glyphix-render; the option and the value are the same.
        return badArgument(error.substr(error.find(':') + 2));
    }
    if (const char* refused = refusedOption(options)) {
        return badArgument(refused);
    }
    CreateDirectoryA(options.pngDir.c_str(), nullptr);
    FrameFiles files{options.pngDir};
    RenderRun run{options.width,      options.height,     options.frames,
                  options.clockGiven, options.clockStart, options.clockStep};
    const bool completed = runRender(run, writeFrame, &files);
    std::printf("%s\n", iniFileName);
    if (!completed) {
        std::fprintf(stderr, "glyphix-frames: %s\n",
                     files.failed ? "a frame could not be read or written" : "no window");
        return exitOutputFailed;
    }
    return 0;
}
