// The frame tick's dirty box: this frame's extent, the previous box carried
// to the current centre, their union clamped to the window, and the frame
// bitmap's geometry derived from it.
#pragma once

#include <cstdint>

// Least and greatest x and y of the projected points, relative to the centre
// with y up.
struct FrameExtent {
    int32_t minX;
    int32_t minY;
    int32_t maxX;
    int32_t maxY;
};

// Where relative points land in the frame bitmap, (x + offX, offY - y), and
// its size. 64-bit: a box from absurd coordinates can exceed 32 bits, and then
// its bitmap simply cannot be created.
struct FrameGeometry {
    int64_t offX;
    int64_t offY;
    int64_t width;
    int64_t height;
};

FrameExtent currentExtent();

// Carries the stored box to the current centre, unites it with the extent
// and clamps it to the window, in the scene's box fields.
void settleBox(const FrameExtent& extent);

FrameGeometry frameGeometry();

// Rewrites the drawn slots' screen points in frame-bitmap pixels, each
// limited to 0 ... width and 0 ... height.
void shiftIntoFrame(const FrameGeometry& frame);
