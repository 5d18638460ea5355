// PNG frames of glyphix-frames: 8-bit RGB, as glyphix-render writes them.
#pragma once

#include "tools/glyphix-render/image.h"

#include <string>

// False when the file cannot be written.
bool writePngFile(const std::string& path, const Image& image);
