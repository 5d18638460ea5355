/*
 * Takes a run's window pictures and drawing trace to their destinations. begin() comes first, as
 * it installs the trace sink; frame(0) then opens the GIF at the painted window's size, later
 * frames are appended to it, and finish() completes the GIF and then the trace. A step that fails
 * leaves its reason in `message` and returns false. The options are held by reference and must
 * outlive the object.
 */
#include "tools/glyphix-render/render_outputs.h"
#include "tools/glyphix-render/png_io.h"
#include "tools/glyphix-render/render_session.h"

#include "platform/gdi/trace.h"
#include "viewer/settings/settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

// `context` is the stream given to gdiSetTraceSink. Write errors are not looked at here; for
// standard output, finish() finds them with ferror.
void writeTraceLine(const char* line, void* context) {
    FILE* stream = static_cast<FILE*>(context);
    std::fputs(line, stream);
    std::fputc('\n', stream);
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string frameName(int number) {
    char name[32];
    // Four digits are a minimum: 7 gives frame-0007.png and 10000 gives frame-10000.png, which
    // sorts before frame-9999.png by name.
    std::snprintf(name, sizeof name, "frame-%04d.png", number);
    return name;
}

} // namespace

// The result is false in every case, so callers can write `attempt || fail(...)`.
bool RenderOutputs::fail(const char* option, const std::string& path, const std::string& what) {
    message = std::string("glyphix-render: ") + option + ": cannot write '" + path + "': " + what;
    return false;
}

bool RenderOutputs::begin() {
    // The PNG folder is made when missing (one level, as mkdir does).
    if (!options.pngDir.empty() && !isFolder(options.pngDir) &&
        mkdir(options.pngDir.c_str(), 0777) != 0) {
        return fail("--png", options.pngDir, std::strerror(errno));
    }
    if (options.tracePath == "-") {
        traceStream = stdout;
    } else if (!options.tracePath.empty()) {
        if (!traceFile.open(options.tracePath)) {
            return fail("--trace", options.tracePath, std::strerror(errno));
        }
        traceStream = traceFile.stream();
    }
    if (traceStream != nullptr) {
        gdiSetTraceSink(writeTraceLine, traceStream);
    }
    return true;
}

bool RenderOutputs::writeFramePng(int number, const Image& image) {
    std::string path = options.pngDir + "/" + frameName(number);
    return writePng(path, image) || fail("--png", path, std::strerror(errno));
}

bool RenderOutputs::startGif(const Image& image) {
    // Each frame shows for the interval of the viewer's timer.
    return gif.open(options.gifPath, image.width, image.height, settings.timerInterval) ||
           fail("--gif", options.gifPath, std::strerror(errno));
}

bool RenderOutputs::frame(int number, HWND window) {
    bool wantsPictures = !options.pngDir.empty() || !options.gifPath.empty();
    if (!wantsPictures) {
        return true;
    }
    Image image = windowImage(window);
    // A window of no pixels (a file with "SCREEN_W" or "SCREEN_H" 0 or
    // below, no --size) cannot be written as a picture: that output fails.
    if (image.width < 1 || image.height < 1) {
        const char* option = options.pngDir.empty() ? "--gif" : "--png";
        message = std::string("glyphix-render: ") + option + ": the window's client area is " +
                  std::to_string(image.width) + "x" + std::to_string(image.height) +
                  ", nothing to picture; give --size";
        return false;
    }
    if (!options.pngDir.empty() && !writeFramePng(number, image)) {
        return false;
    }
    if (options.gifPath.empty()) {
        return true;
    }
    // The paint opens the GIF but is not added as a frame here: a run of 36 ticks gives 36 frames.
    // The copy is kept for finish(), which adds it when no tick came.
    if (number == 0) {
        paintImage = image;
        return startGif(image);
    }
    gifHasFrames = true;
    return gif.addFrame(image) || fail("--gif", options.gifPath, "write error");
}

bool RenderOutputs::finish() {
    // The sink goes first, so that no line is sent to the stream once the trace file is committed
    // below.
    gdiSetTraceSink(nullptr, nullptr);
    if (!options.gifPath.empty()) {
        // An animation of no ticks still shows the painted window.
        if (!gifHasFrames && !gif.addFrame(paintImage)) {
            return fail("--gif", options.gifPath, "write error");
        }
        if (!gif.finish()) {
            return fail("--gif", options.gifPath, std::strerror(errno));
        }
    }
    if (traceStream == stdout) {
        // ferror also catches a write that failed earlier in the run, even when this last flush
        // succeeds.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            return fail("--trace", "-", std::strerror(errno));
        }
    } else if (traceStream != nullptr && !traceFile.commit()) {
        return fail("--trace", options.tracePath, std::strerror(errno));
    }
    return true;
}
