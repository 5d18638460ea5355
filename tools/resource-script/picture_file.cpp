#include "tools/resource-script/picture_file.h"

#include <cstdint>

namespace {

void put16(std::string& bytes, unsigned value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& bytes, uint32_t value) {
    put16(bytes, value & 0xFFFF);
    put16(bytes, value >> 16);
}

// The image as a device-independent bitmap of twice the height: the colour
// rows, then the mask rows (a set bit is a transparent pixel), both from the
// bottom row up.
std::string imageOf(const PictureResource& picture) {
    const int maskRowBytes = ((picture.width + 31) / 32) * 4;
    const uint32_t colourBytes = 4u * picture.width * picture.height;
    const uint32_t maskBytes = static_cast<uint32_t>(maskRowBytes) * picture.height;
    std::string image;
    put32(image, 40); // BITMAPINFOHEADER
    put32(image, static_cast<uint32_t>(picture.width));
    put32(image, static_cast<uint32_t>(2 * picture.height));
    put16(image, 1);  // planes
    put16(image, 32); // bits per pixel
    put32(image, 0);  // BI_RGB
    put32(image, colourBytes + maskBytes);
    for (int i = 0; i < 4; ++i) {
        put32(image, 0); // resolution and palette: none
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            put32(image, picturePixel(picture, x, y)); // 0xAARRGGBB is B, G, R, A in memory
        }
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        std::string row(static_cast<size_t>(maskRowBytes), '\0');
        for (int x = 0; x < picture.width; ++x) {
            if ((picturePixel(picture, x, y) >> 24) == 0) {
                row[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
            }
        }
        image += row;
    }
    return image;
}

} // namespace

std::string pictureFile(const PictureResource& picture, PictureKind kind) {
    const std::string image = imageOf(picture);
    std::string file;
    put16(file, 0);
    put16(file, static_cast<unsigned>(kind));
    put16(file, 1); // one image
    file += static_cast<char>(picture.width >= 256 ? 0 : picture.width);
    file += static_cast<char>(picture.height >= 256 ? 0 : picture.height);
    file += '\0'; // no palette
    file += '\0';
    if (kind == PictureKind::Cursor) {
        put16(file, static_cast<unsigned>(picture.hotX));
        put16(file, static_cast<unsigned>(picture.hotY));
    } else {
        put16(file, 1);  // planes
        put16(file, 32); // bits per pixel
    }
    put32(file, static_cast<uint32_t>(image.size()));
    put32(file, 22); // the image follows the directory
    return file + image;
}
