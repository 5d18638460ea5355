/*
 * Converts between Image, whose pixels hold red in bits 16 to 23, green in 8 to 15 and blue in 0
 * to 7, and the packed 8-bit RGB rows handed to libpng's simplified interface. Both directions go
 * through a temporary byte vector. readPng fills `image` only after decoding has succeeded, so a
 * failure leaves it as it was.
 */
#include "tools/glyphix-render/png_io.h"
#include "tools/glyphix-render/atomic_output.h"

#include <png.h>

#include <cstring>

namespace {

std::vector<uint8_t> rgbBytes(const Image& image) {
    std::vector<uint8_t> bytes(image.pixels.size() * 3);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        uint32_t pixel = image.pixels[i];
        // Each cast keeps the low byte, so 0x00102030 becomes 0x10, 0x20, 0x30 and the top byte is
        // dropped.
        bytes[3 * i] = static_cast<uint8_t>(pixel >> 16);
        bytes[3 * i + 1] = static_cast<uint8_t>(pixel >> 8);
        bytes[3 * i + 2] = static_cast<uint8_t>(pixel);
    }
    return bytes;
}

} // namespace

bool writePng(const std::string& path, const Image& image) {
    if (image.width < 1 || image.height < 1) {
        return false;
    }
    AtomicOutput output;
    if (!output.open(path)) {
        return false;
    }
    // The simplified interface writes no time stamp and no text, so the bytes
    // depend on the pixels alone.
    png_image header;
    std::memset(&header, 0, sizeof header);
    header.version = PNG_IMAGE_VERSION;
    header.width = static_cast<png_uint_32>(image.width);
    header.height = static_cast<png_uint_32>(image.height);
    header.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> bytes = rgbBytes(image);
    bool written = png_image_write_to_stdio(&header, output.stream(), 0, bytes.data(),
                                            image.width * 3, nullptr) != 0;
    png_image_free(&header);
    // The commit is reached only after libpng reports success.
    return written && output.commit();
}

bool readPng(const std::string& path, long long maxPixels, Image* image, std::string* error) {
    png_image header;
    std::memset(&header, 0, sizeof header);
    header.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&header, path.c_str())) {
        *error = header.message[0] ? header.message : "cannot read the file";
        png_image_free(&header);
        return false;
    }
    // Only the header has been read so far, so an oversized picture is refused before memory is
    // taken for its pixels. Widening first keeps the product of the two 32-bit sides from
    // wrapping.
    if (static_cast<long long>(header.width) * header.height > maxPixels) {
        *error = "the image is too large";
        png_image_free(&header);
        return false;
    }
    // Set after the header read, which fills in the file's own format; PNG_IMAGE_SIZE depends on
    // it.
    header.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(header));
    png_color black{0, 0, 0};
    if (!png_image_finish_read(&header, &black, bytes.data(), 0, nullptr)) {
        *error = header.message[0] ? header.message : "malformed image";
        png_image_free(&header);
        return false;
    }
    image->width = static_cast<int>(header.width);
    image->height = static_cast<int>(header.height);
    image->pixels.resize(static_cast<size_t>(image->width) * image->height);
    for (size_t i = 0; i < image->pixels.size(); ++i) {
        image->pixels[i] =
            (uint32_t{bytes[3 * i]} << 16) | (uint32_t{bytes[3 * i + 1]} << 8) | bytes[3 * i + 2];
    }
    png_image_free(&header);
    return true;
}
