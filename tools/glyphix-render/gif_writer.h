// An animated GIF written frame by frame: every frame the whole picture with
// a colour table of its own, shown for a fixed delay, the animation looping
// for ever. The file appears only when finished.
#pragma once

#include "tools/glyphix-render/atomic_output.h"
#include "tools/glyphix-render/image.h"

#include <string>

struct GifFileType;

class GifAnimation {
  public:
    GifAnimation() = default;
    GifAnimation(const GifAnimation&) = delete;
    GifAnimation& operator=(const GifAnimation&) = delete;
    ~GifAnimation();

    // Opens the temporary file for a width x height animation whose frames
    // show for `delayMs` milliseconds each (rounded to GIF's hundredths).
    bool open(const std::string& path, int width, int height, int delayMs);
    bool addFrame(const Image& image);
    // Completes the file and puts it in place; false when it cannot be written.
    bool finish();

  private:
    bool putLoopExtension();
    bool putFrameDelay();

    AtomicOutput output;
    GifFileType* gif = nullptr;
    int width = 0;
    int height = 0;
    int delayHundredths = 0;
    bool failed = false;
};

// GIF's delay unit is 1/100 s: milliseconds rounded to nearest, kept to 0..65535.
int gifDelayHundredths(int delayMs);
