// Bitmaps: 32-bit top-down pixel memory that Qt can show as it is.
#include "platform/gdi/object_table.h"
#include "platform/gdi/surface.h"

#include <new>

namespace {

// Bounds that keep a bitmap's byte size and every index into it well inside
// 64-bit arithmetic and the memory of the machine: 65536 pixels a side and
// 2^27 pixels (512 MiB) in all, more than any screen the viewer meets.
constexpr int64_t maxBitmapSide = 65536;
constexpr int64_t maxBitmapPixels = int64_t(1) << 27;

int64_t bitmapPixelLimit = maxBitmapPixels;

} // namespace

void gdiSetBitmapPixelLimit(int64_t pixels) {
    bitmapPixelLimit = pixels > 0 && pixels < maxBitmapPixels ? pixels : maxBitmapPixels;
}

// The new bitmap's pixels start black. The context only has to be a live one
// (or null, the screen): every surface has the same 32-bit format.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    if (dc != nullptr && gdiFindDeviceContext(dc) < 0)
        return nullptr;
    if (width <= 0 || height <= 0 || width > maxBitmapSide || height > maxBitmapSide ||
        int64_t(width) * height > bitmapPixelLimit)
        return nullptr;
    uint32_t* pixels = new (std::nothrow) uint32_t[size_t(width) * size_t(height)]();
    if (pixels == nullptr)
        return nullptr;
    int index = gdiAllocateObject(GdiKind::Bitmap);
    if (index < 0) {
        delete[] pixels;
        return nullptr;
    }
    GdiObject& o = gdiObjectAt(index);
    o.pixels = pixels;
    o.width = width;
    o.height = height;
    return static_cast<HBITMAP>(gdiObjectHandle(index));
}

bool gdiBitmapPixels(HBITMAP bitmap, GdiPixels* out) {
    int index = gdiFindObject(bitmap, GdiKind::Bitmap);
    if (out == nullptr)
        return false;
    if (index < 0) {
        *out = GdiPixels{nullptr, 0, 0};
        return false;
    }
    const GdiObject& o = gdiObjectAt(index);
    *out = GdiPixels{o.pixels, o.width, o.height};
    return true;
}
