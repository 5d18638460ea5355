// glyphix-render: the viewer's animation without a window on screen. Runs
// the viewer's window creation, one paint and N timer ticks on an off-screen
// window and writes PNG frames, an animated GIF and the drawing trace.
#include "tools/glyphix-render/options.h"
#include "tools/glyphix-render/png_io.h"
#include "tools/glyphix-render/render_outputs.h"
#include "tools/glyphix-render/render_session.h"

#include "platform/profile/profile_file.h"
#include "platform/user/screen.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int exitBadArgument = 2;
constexpr int exitOutputFailed = 1;
// A desktop image as large as the raster surface allows a screen to be.
constexpr long long maxDesktopPixels = 1LL << 26;

int badArgument(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return exitBadArgument;
}

// The INI file must be there: rendering the defaults for a mistyped name
// would look like success. A folder is accepted, as the profile layer takes
// one (its glyphix.ini need not exist).
bool iniReadable(const std::string& path, std::string* error) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        *error = std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode) && access(path.c_str(), R_OK) != 0) {
        *error = std::strerror(errno);
        return false;
    }
    return true;
}

bool loadDesktop(const std::string& path, std::string* error) {
    Image desktop;
    if (!readPng(path, maxDesktopPixels, &desktop, error)) {
        return false;
    }
    if (!userSetScreen(desktop.width, desktop.height, desktop.pixels.data())) {
        *error = "the image is too large for a screen";
        return false;
    }
    return true;
}

bool handleFrame(int number, HWND window, void* context) {
    return static_cast<RenderOutputs*>(context)->frame(number, window);
}

} // namespace

int main(int argc, char** argv) {
    RenderOptions options;
    std::string error;
    if (!parseRenderOptions(argc - 1, argv + 1, &options, &error)) {
        return badArgument(error);
    }
    if (options.help || options.version) {
        if (options.help) {
            std::fputs(renderUsage, stdout);
        } else {
            std::printf("glyphix-render %s\n", GLYPHIX_VERSION);
        }
        // A full disk or a closed pipe is a failed output.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : exitOutputFailed;
    }
    if (!options.iniPath.empty()) {
        if (!iniReadable(options.iniPath, &error)) {
            return badArgument("glyphix-render: --ini: cannot read '" + options.iniPath +
                               "': " + error);
        }
        setProfileLocation(options.iniPath.c_str());
    }
    if (!options.desktopPath.empty() && !loadDesktop(options.desktopPath, &error)) {
        return badArgument("glyphix-render: --desktop: cannot read '" + options.desktopPath +
                           "': " + error);
    }

    RenderOutputs outputs(options);
    RenderRun run{options.width,      options.height,     options.frames,
                  options.clockGiven, options.clockStart, options.clockStep};
    if (!outputs.begin() || !runRender(run, handleFrame, &outputs) || !outputs.finish()) {
        std::fprintf(stderr, "%s\n",
                     outputs.error().empty() ? "glyphix-render: the off-screen window failed"
                                             : outputs.error().c_str());
        return exitOutputFailed;
    }
    return 0;
}
