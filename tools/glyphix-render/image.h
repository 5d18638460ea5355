// A picture in memory: pixels 0x00RRGGBB, rows top-down without padding.
#pragma once

#include <cstdint>
#include <vector>

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};
