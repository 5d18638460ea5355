#include "platform/user/screen.h"
#include "platform/gdi/surface.h"
#include "platform/user/window_buffer.h"

#include <cstring>

namespace {

HBITMAP screenBitmap = nullptr;

} // namespace

bool userSetScreen(int width, int height, const uint32_t* pixels) {
    if (width < 1 || height < 1 || width > maxScreenExtent || height > maxScreenExtent) {
        return false;
    }
    HBITMAP fresh = createPlainBitmap(width, height);
    GdiPixels target{};
    if (!gdiBitmapPixels(fresh, &target) || target.width != width || target.height != height) {
        DeleteObject(fresh);
        return false;
    }
    if (pixels != nullptr) {
        std::memcpy(target.pixels, pixels,
                    static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(uint32_t));
    }
    DeleteObject(screenBitmap);
    screenBitmap = fresh;
    gdiSetScreenSize(width, height);
    return true;
}

HBITMAP userScreenBitmap() {
    if (screenBitmap == nullptr) {
        userSetScreen(defaultScreenWidth, defaultScreenHeight, nullptr);
    }
    return screenBitmap;
}
