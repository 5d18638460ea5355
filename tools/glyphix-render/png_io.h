// PNG files of glyphix-render: the frames it writes (8-bit RGB, the same bytes
// for the same picture on every run) and the desktop image it reads.
#pragma once

#include "tools/glyphix-render/image.h"

#include <string>

// Writes the image whole or not at all; false when the file cannot be written.
bool writePng(const std::string& path, const Image& image);

// Reads any PNG as RGB (alpha composited on black). False, with the reason
// in `error`, for a missing, unreadable or malformed file or one larger than
// `maxPixels`.
bool readPng(const std::string& path, long long maxPixels, Image* image, std::string* error);
