// A memory device context holding a bitmap of a given size and fill, with
// direct access to its pixels (0x00RRGGBB), for the surface's tests.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/win32.h"

#include <algorithm>
#include <string>

class MemorySurface {
  public:
    MemorySurface(int width, int height, uint32_t fill = 0xffffff) {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateCompatibleBitmap(dc_, width, height);
        defaultBitmap_ = SelectObject(dc_, bitmap_);
        gdiBitmapPixels(bitmap_, &pixels_);
        if (pixels_.pixels != nullptr)
            std::fill_n(pixels_.pixels, size_t(width) * size_t(height), fill);
    }
    ~MemorySurface() {
        SelectObject(dc_, defaultBitmap_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    MemorySurface(const MemorySurface&) = delete;
    MemorySurface& operator=(const MemorySurface&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    uint32_t at(int x, int y) const { return pixels_.pixels[y * pixels_.width + x]; }
    void set(int x, int y, uint32_t pixel) { pixels_.pixels[y * pixels_.width + x] = pixel; }
    int width() const { return pixels_.width; }
    int height() const { return pixels_.height; }

    // The pixels as rows of characters: '.' for `background`, '#' for black,
    // 'o' for any other colour.
    std::string picture(uint32_t background = 0xffffff) const {
        std::string text;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                uint32_t p = at(x, y);
                text += p == background ? '.' : p == 0 ? '#' : 'o';
            }
            text += '\n';
        }
        return text;
    }

    // Fills the whole bitmap with `colour` through the brush, no border.
    void paintAll(COLORREF colour) {
        HBRUSH brush = CreateSolidBrush(colour);
        HGDIOBJ oldBrush = SelectObject(dc_, brush);
        HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(NULL_PEN));
        POINT corners[4] = {{0, 0}, {width(), 0}, {width(), height()}, {0, height()}};
        Polygon(dc_, corners, 4);
        SelectObject(dc_, oldPen);
        SelectObject(dc_, oldBrush);
        DeleteObject(brush);
    }

  private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ defaultBitmap_ = nullptr;
    GdiPixels pixels_{nullptr, 0, 0};
};
