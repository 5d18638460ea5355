// What glyphix-render writes while a run goes: the PNG frames, the animated
// GIF of the ticks and the drawing trace. A failure is kept as a one-line
// message and ends the run.
#pragma once

#include "tools/glyphix-render/atomic_output.h"
#include "tools/glyphix-render/gif_writer.h"
#include "tools/glyphix-render/options.h"

#include "platform/win32.h"

#include <string>

class RenderOutputs {
  public:
    explicit RenderOutputs(const RenderOptions& options) : options(options) {}
    // Prepares the PNG folder and the trace before the run.
    bool begin();
    // Called after the paint (0) and after every tick.
    bool frame(int number, HWND window);
    // Completes the GIF and the trace file.
    bool finish();
    const std::string& error() const { return message; }

  private:
    bool fail(const char* option, const std::string& path, const std::string& what);
    bool writeFramePng(int number, const Image& image);
    bool startGif(const Image& image);

    const RenderOptions& options;
    std::string message;
    AtomicOutput traceFile;
    FILE* traceStream = nullptr;
    GifAnimation gif;
    Image paintImage;
    bool gifHasFrames = false;
};
