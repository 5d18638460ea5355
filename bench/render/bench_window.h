// A shown window of the scene's client size whose desktop snapshot the scene
// holds, for the frame benchmarks and the frame's write counts.
#pragma once

#include "tests/viewer/render/shown_window.h"

#include "viewer/render/scene.h"

class BenchWindow {
  public:
    BenchWindow() : shown_(0, 0, scene.clientWidth, scene.clientHeight) {
        scene.snapshotDC = shown_.snapshotDC();
    }
    HWND window() const { return shown_.window(); }
    // A fresh layout clears the whole scene record, the snapshot's context
    // included, which the desktop background copies from.
    void layOutAgain(void (*layOut)()) const {
        layOut();
        scene.snapshotDC = shown_.snapshotDC();
    }

  private:
    ShownWindow shown_;
};
