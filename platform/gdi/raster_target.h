// The pixels a drawing operation may change: a bitmap, and where the device
// context's (0, 0) lies in it. Rasterisers take points in the context's
// coordinates and clip everything to the bitmap.
#pragma once

#include <cstdint>

struct RasterTarget {
    uint32_t* pixels;
    int64_t width;
    int64_t height;
    int64_t originX;
    int64_t originY;
};
