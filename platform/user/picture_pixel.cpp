// A picture's pixels from its rows of palette characters. In a file of its
// own, as the Windows build's resource script writer draws the same pictures
// into the icon and cursor files.
#include "platform/user/picture_resources.h"

#include <cstring>

uint32_t picturePixel(const PictureResource& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
        return 0;
    }
    const char* row = picture.rows[y];
    if (row == nullptr || std::strlen(row) <= static_cast<size_t>(x)) {
        return 0;
    }
    for (int i = 0; i < picture.paletteSize; ++i) {
        if (picture.palette[i].key == row[x]) {
            return picture.palette[i].argb;
        }
    }
    return 0;
}
