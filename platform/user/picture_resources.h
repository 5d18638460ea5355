// The program's cursor and icon resources, as a resource compiler would link
// them into the program: small pictures drawn as rows of characters, each
// character a colour of the picture's palette (a character the palette does
// not hold is transparent).
#pragma once

#include "platform/win32.h"

#include <cstdint>

struct PictureColour {
    char key;
    uint32_t argb; // 0xAARRGGBB
};

struct PictureResource {
    const char* name; // nullptr for a resource known by its number alone
    UINT id;
    int width;
    int height;
    int hotX; // the cursor's hot spot
    int hotY;
    const char* const* rows; // `height` rows of `width` characters
    const PictureColour* palette;
    int paletteSize;
};

void setCursorResources(const PictureResource* table, int count);
void setIconResources(const PictureResource* table, int count);

// The picture behind a cursor or icon handle; nullptr for the system's own
// cursors and icons (the arrow, the application icon), which the window
// system draws.
const PictureResource* userCursorPicture(HCURSOR cursor);
const PictureResource* userIconPicture(HICON icon);

// The colour of pixel (x, y) of a picture, 0 (transparent) outside it.
uint32_t picturePixel(const PictureResource& picture, int x, int y);
