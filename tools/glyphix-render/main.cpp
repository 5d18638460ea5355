// glyphix-render: the viewer's animation without a window on screen. Runs
// the viewer's window creation, one paint and N timer ticks on an off-screen
// window and writes PNG frames, an animated GIF and the drawing trace.
#include "tools/glyphix-render/options.h"
#include "tools/glyphix-render/png_io.h"
#include "tools/glyphix-render/render_outputs.h"
#include "tools/glyphix-render/render_session.h"

#include "platform/profile/profile_file.h"
#include "platform/user/screen.h"

#include <fcntl.h>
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

// What a file of this kind is, when it is not a regular file.
const char* notAFile(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO, not a file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "a socket, not a file";
    }
    return "not a regular file";
}

// The INI file must be a readable regular file (or a link to one): the
// defaults drawn for a mistyped name, a folder or a device would look like
// a success. Its kind is asked first, so that no device or FIFO is opened.
bool iniReadable(const std::string& path, std::string* error) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        *error = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        *error = notAFile(info.st_mode);
        return false;
    }
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        *error = std::strerror(errno);
        return false;
    }
    close(file);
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
            std::fputs(renderHelp, stdout);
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
