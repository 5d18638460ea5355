// Bitmaps: 32-bit top-down pixel memory that Qt can show as it is.
#include "platform/gdi/object_table.h"
#include "platform/gdi/pending_drawing.h"
#include "platform/gdi/surface.h"

#include <new>

namespace {

// A screen-compatible bitmap is limited by the memory it needs, not by the
// length of a side: at most 2^27 pixels (512 MiB), more than any screen the
// viewer meets. A frame 100000 pixels wide and 90 high is made; one as wide
// and 2000 high is refused. Every index into a bitmap stays far inside 64-bit
// arithmetic.
constexpr int64_t maxBitmapPixels = int64_t(1) << 27;

int64_t bitmapPixelLimit = maxBitmapPixels;

bool allowedSize(int width, int height) {
    return width > 0 && height > 0 && int64_t(width) * height <= bitmapPixelLimit;
}

HBITMAP makeBitmap(uint32_t* memory, void (*release)(uint32_t*), int width, int height) {
    int index = gdiAllocateObject(GdiKind::Bitmap);
    if (index < 0)
        return nullptr;
    GdiObject& o = gdiObjectAt(index);
    o.memory = memory;
    o.releasePixels = release;
    // Memory from elsewhere is held by its giver too: drawn on at once.
    o.blank = release == nullptr;
    o.exposed = release != nullptr;
    o.untouched = true;
    o.width = width;
    o.height = height;
    return static_cast<HBITMAP>(gdiObjectHandle(index));
}

} // namespace

void gdiSetBitmapPixelLimit(int64_t pixels) {
    bitmapPixelLimit = pixels > 0 && pixels < maxBitmapPixels ? pixels : maxBitmapPixels;
}

// The new bitmap's pixels start black; its memory is cleared only where
// nothing is drawn before the pixels are first needed (pending_drawing.h).
// The context only has to be a live one (or null, the screen): every surface
// has the same 32-bit format.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    if (dc != nullptr && gdiFindDeviceContext(dc) < 0)
        return nullptr;
    if (!allowedSize(width, height))
        return nullptr;
    uint32_t* pixels = new (std::nothrow) uint32_t[size_t(width) * size_t(height)];
    if (pixels == nullptr)
        return nullptr;
    HBITMAP bitmap = makeBitmap(pixels, nullptr, width, height);
    if (bitmap == nullptr)
        delete[] pixels;
    return bitmap;
}

HBITMAP gdiCreateBitmapOver(const GdiPixelMemory& memory, int width, int height) {
    HBITMAP bitmap = nullptr;
    if (memory.pixels != nullptr && allowedSize(width, height))
        bitmap = makeBitmap(memory.pixels, memory.release, width, height);
    if (bitmap == nullptr && memory.pixels != nullptr && memory.release != nullptr)
        memory.release(memory.pixels);
    return bitmap;
}

bool gdiReplaceBitmapMemory(HBITMAP bitmap, const GdiPixelMemory& memory) {
    int index = gdiFindObject(bitmap, GdiKind::Bitmap);
    if (index < 0 || gdiObjectAt(index).releasePixels == nullptr || memory.pixels == nullptr)
        return false;
    gdiExposeBitmap(index); // whoever copies from it takes the old picture first
    GdiObject& o = gdiObjectAt(index);
    o.releasePixels(o.memory);
    o.memory = memory.pixels;
    o.releasePixels = memory.release;
    return true;
}

bool gdiBitmapSize(HBITMAP bitmap, int* width, int* height) {
    int index = gdiFindObject(bitmap, GdiKind::Bitmap);
    *width = index >= 0 ? gdiObjectAt(index).width : 0;
    *height = index >= 0 ? gdiObjectAt(index).height : 0;
    return index >= 0;
}

bool gdiBitmapUntouched(HBITMAP bitmap) {
    int index = gdiFindObject(bitmap, GdiKind::Bitmap);
    return index >= 0 && gdiObjectAt(index).untouched;
}

bool gdiBitmapPixels(HBITMAP bitmap, GdiPixels* out) {
    int index = gdiFindObject(bitmap, GdiKind::Bitmap);
    if (out == nullptr)
        return false;
    if (index < 0) {
        *out = GdiPixels{nullptr, 0, 0};
        return false;
    }
    gdiExposeBitmap(index);
    const GdiObject& o = gdiObjectAt(index);
    *out = GdiPixels{o.memory, o.width, o.height};
    return true;
}
