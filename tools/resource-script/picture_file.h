// Icon and cursor files (.ico, .cur) of a picture resource, which the
// resource compiler links in as the icon or cursor: one image of 32-bit
// colour with its alpha, and the mask that older systems draw with.
#pragma once

#include "platform/user/picture_resources.h"

#include <string>

enum class PictureKind { Icon = 1, Cursor = 2 };

// The file's bytes.
std::string pictureFile(const PictureResource& picture, PictureKind kind);
