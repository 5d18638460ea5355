/*
 * Turns a picture into a colour table and one index per pixel. Distinct colours are gathered
 * first, and their number decides between an exact table and the uniform one. Both paths give a
 * table whose size is a power of two, as GIF requires.
 */
#include "tools/glyphix-render/gif_palette.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr size_t maxColours = 256;

// Levels per channel of the uniform table: 6 x 7 x 6 = 252 colours, more for
// green, to which the eye is most sensitive.
constexpr int redLevels = 6;
constexpr int greenLevels = 7;
constexpr int blueLevels = 6;

int levelOf(uint32_t channel, int levels) {
    // Adding 127 rounds to the nearest level: with 6 levels, channel 200 gives (1000 + 127) / 255
    // = 4, which channelOf() turns back into 204.
    return static_cast<int>((channel * static_cast<uint32_t>(levels - 1) + 127) / 255);
}

uint32_t channelOf(int level, int levels) {
    return static_cast<uint32_t>((level * 255 + (levels - 1) / 2) / (levels - 1));
}

size_t tableSize(size_t colours) {
    // Five colours need a table of 8; none or one still gets 2.
    size_t size = 2;
    while (size < colours) {
        size *= 2;
    }
    return size;
}

// The distinct colours in ascending order, or fewer than all of them (257)
// once there are too many.
std::vector<uint32_t> distinctColours(const Image& image) {
    std::vector<uint32_t> colours;
    uint32_t last = 0;
    bool haveLast = false;
    for (uint32_t pixel : image.pixels) {
        // Runs of one colour are common, and skipping them avoids the linear search below.
        if (haveLast && pixel == last) {
            continue;
        }
        last = pixel;
        haveLast = true;
        if (std::find(colours.begin(), colours.end(), pixel) == colours.end()) {
            colours.push_back(pixel);
            // The 257th colour settles the choice in indexFrame(), so the rest need not be read.
            if (colours.size() > maxColours) {
                break;
            }
        }
    }
    std::sort(colours.begin(), colours.end());
    return colours;
}

IndexedFrame exactFrame(const Image& image, const std::vector<uint32_t>& colours) {
    IndexedFrame frame;
    frame.palette = colours;
    // Padding entries are black and no index refers to them.
    frame.palette.resize(tableSize(colours.size()), 0);
    std::unordered_map<uint32_t, uint8_t> indexOf;
    for (size_t i = 0; i < colours.size(); ++i) {
        // At most 256 colours reach this point, so the index fits a byte.
        indexOf[colours[i]] = static_cast<uint8_t>(i);
    }
    frame.indices.reserve(image.pixels.size());
    for (uint32_t pixel : image.pixels) {
        frame.indices.push_back(indexOf[pixel]);
    }
    return frame;
}

IndexedFrame uniformFrame(const Image& image) {
    IndexedFrame frame;
    frame.exact = false;
    frame.palette.assign(maxColours, 0);
    for (int r = 0; r < redLevels; ++r) {
        for (int g = 0; g < greenLevels; ++g) {
            for (int b = 0; b < blueLevels; ++b) {
                // The highest index is (5 * 7 + 6) * 6 + 5 = 251, leaving the last four entries
                // black. The pixel loop below must use the same formula.
                frame.palette[(r * greenLevels + g) * blueLevels + b] =
                    (channelOf(r, redLevels) << 16) | (channelOf(g, greenLevels) << 8) |
                    channelOf(b, blueLevels);
            }
        }
    }
    frame.indices.reserve(image.pixels.size());
    for (uint32_t pixel : image.pixels) {
        int r = levelOf((pixel >> 16) & 0xff, redLevels);
        int g = levelOf((pixel >> 8) & 0xff, greenLevels);
        int b = levelOf(pixel & 0xff, blueLevels);
        frame.indices.push_back(static_cast<uint8_t>((r * greenLevels + g) * blueLevels + b));
    }
    return frame;
}

} // namespace

IndexedFrame indexFrame(const Image& image) {
    std::vector<uint32_t> colours = distinctColours(image);
    if (colours.size() <= maxColours) {
        return exactFrame(image, colours);
    }
    return uniformFrame(image);
}
