// The colour table of one GIF frame: exact when the frame has at most 256
// colours, otherwise a fixed uniform table that every pixel is rounded to.
// Either way the result depends on the pixels alone.
#pragma once

#include "tools/glyphix-render/image.h"

#include <cstdint>
#include <vector>

struct IndexedFrame {
    std::vector<uint32_t> palette; // 0x00RRGGBB; 2, 4, ... 256 entries
    std::vector<uint8_t> indices;  // one per pixel
    bool exact = true;
};

IndexedFrame indexFrame(const Image& image);
