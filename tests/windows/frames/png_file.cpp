/*
 * Builds a whole PNG in memory, then writes it with a single fwrite. The pixels become rows, zlib
 * packs them into one stream, and that stream fills the one IDAT chunk between IHDR and IEND. The
 * output is opened only after packing succeeds, so a zlib error leaves an existing file as it was.
 */
#include "tests/windows/frames/png_file.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace {

void appendBigEndian(std::vector<unsigned char>& bytes, uint32_t value) {
    // The highest byte goes first: 632 (0x278) becomes 00 00 02 78.
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<unsigned char>(value >> shift));
    }
}

// Length, type, data and the CRC of type and data.
void appendChunk(std::vector<unsigned char>& file, const char* type,
                 const std::vector<unsigned char>& data) {
    appendBigEndian(file, static_cast<uint32_t>(data.size()));
    // An offset rather than a pointer, since the inserts below may reallocate the vector; the CRC
    // starts here and so leaves out the length.
    const size_t typeAt = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    const uLong crc = crc32(0, file.data() + typeAt, static_cast<uInt>(4 + data.size()));
    appendBigEndian(file, static_cast<uint32_t>(crc));
}

// Every row with filter 0 (none), then the pixels' red, green and blue.
std::vector<unsigned char> rawRows(const Image& image) {
    std::vector<unsigned char> rows;
    // For 2 by 2 pixels: 2 * (1 + 3 * 2) = 14 bytes.
    rows.reserve(static_cast<size_t>(image.height) * (1 + 3 * static_cast<size_t>(image.width)));
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(0);
        for (int x = 0; x < image.width; ++x) {
            const uint32_t pixel = image.pixels[static_cast<size_t>(y) * image.width + x];
            rows.push_back(static_cast<unsigned char>(pixel >> 16));
            rows.push_back(static_cast<unsigned char>(pixel >> 8));
            rows.push_back(static_cast<unsigned char>(pixel));
        }
    }
    return rows;
}

} // namespace

bool writePngFile(const std::string& path, const Image& image) {
    const std::vector<unsigned char> rows = rawRows(image);
    // Worst-case size going in; compress2 replaces it with the size used, to which the buffer is
    // then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                  Z_BEST_SPEED) != Z_OK) {
        return false;
    }
    packed.resize(packedSize);

    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> file(signature, signature + sizeof signature);
    std::vector<unsigned char> header;
    appendBigEndian(header, static_cast<uint32_t>(image.width));
    appendBigEndian(header, static_cast<uint32_t>(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, no interlace
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", packed);
    appendChunk(file, "IEND", {});

    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // fclose comes first so that the file is closed even after a short write; its flush can also
    // be where a full disk first shows.
    return std::fclose(out) == 0 && written;
}
