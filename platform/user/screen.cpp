#include "platform/user/screen.h"
#include "platform/gdi/surface.h"
#include "platform/user/window_buffer.h"

#include <cstring>

namespace {

HBITMAP screenBitmap = nullptr;

} // namespace

namespace {

// The screen bitmap when it has this size already: a new picture of the same
// screen goes into the same memory.
HBITMAP bitmapOfSize(int width, int height) {
    int currentWidth = 0, currentHeight = 0;
    if (gdiBitmapSize(screenBitmap, &currentWidth, &currentHeight) && currentWidth == width &&
        currentHeight == height) {
        return screenBitmap;
    }
    return createPlainBitmap(width, height);
}

} // namespace

bool userSetScreen(int width, int height, const uint32_t* pixels) {
    if (width < 1 || height < 1 || width > maxScreenExtent || height > maxScreenExtent) {
        return false;
    }
    HBITMAP target = bitmapOfSize(width, height);
    if (target == nullptr) {
        return false;
    }
    // A new bitmap is black already: its pixels are taken only to be written.
    if (pixels != nullptr || target == screenBitmap) {
        GdiPixels memory{};
        if (!gdiBitmapPixels(target, &memory) || memory.width != width || memory.height != height) {
            if (target != screenBitmap) {
                DeleteObject(target);
            }
            return false;
        }
        const size_t bytes =
            static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(uint32_t);
        if (pixels != nullptr) {
            std::memcpy(memory.pixels, pixels, bytes);
        } else {
            std::memset(memory.pixels, 0, bytes);
        }
    }
    if (target != screenBitmap) {
        DeleteObject(screenBitmap);
        screenBitmap = target;
    }
    gdiSetScreenSize(width, height);
    return true;
}

bool userSetScreenMemory(int width, int height, const GdiPixelMemory& memory) {
    int currentWidth = 0, currentHeight = 0;
    // The same screen keeps its bitmap, so that bitmaps filled out of it stay
    // tied to it; a bitmap of its own memory (the default black screen) is
    // replaced like one of another size.
    if (gdiBitmapSize(screenBitmap, &currentWidth, &currentHeight) && currentWidth == width &&
        currentHeight == height && gdiReplaceBitmapMemory(screenBitmap, memory)) {
        return true;
    }
    HBITMAP target = nullptr;
    if (width >= 1 && height >= 1 && width <= maxScreenExtent && height <= maxScreenExtent) {
        target = gdiCreateBitmapOver(memory, width, height);
    } else if (memory.release != nullptr) {
        memory.release(memory.pixels);
    }
    if (target == nullptr) {
        return false;
    }
    DeleteObject(screenBitmap);
    screenBitmap = target;
    gdiSetScreenSize(width, height);
    return true;
}

HBITMAP userScreenBitmap() {
    if (screenBitmap == nullptr) {
        // With no size set yet, this also reports the default size through gdiSetScreenSize.
        userSetScreen(defaultScreenWidth, defaultScreenHeight, nullptr);
    }
    return screenBitmap;
}
