// A small frame bitmap for the painters' tests: a memory device context
// holding a white bitmap, its pixels, and the drawing recorder's lines of
// what was drawn on it, written when the frame is shown in a window context.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/gdi/trace.h"
#include "platform/win32.h"

#include <algorithm>
#include <string>
#include <vector>

class PaintTestSurface {
  public:
    PaintTestSurface(int width, int height) : width_(width), height_(height) {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateCompatibleBitmap(dc_, width, height);
        defaultBitmap_ = SelectObject(dc_, bitmap_);
        gdiBitmapPixels(bitmap_, &pixels_);
        std::fill_n(pixels_.pixels, size_t(width) * size_t(height), 0xffffffu);
        gdiSetTraceSink(&PaintTestSurface::collect, &lines_);
    }
    ~PaintTestSurface() {
        gdiSetTraceSink(nullptr, nullptr);
        SelectObject(dc_, defaultBitmap_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    PaintTestSurface(const PaintTestSurface&) = delete;
    PaintTestSurface& operator=(const PaintTestSurface&) = delete;

    HDC dc() const { return dc_; }
    uint32_t at(int x, int y) const { return pixels_.pixels[y * pixels_.width + x]; }

    // Shows the frame in a window context over a bitmap of its own size, so
    // that the recorder writes the lines it holds; returns them, the "frame"
    // line first.
    std::vector<std::string> shownLines() {
        HBITMAP window = CreateCompatibleBitmap(nullptr, width_, height_);
        HDC windowDC = gdiCreateWindowDC(window, 0, 0);
        BitBlt(windowDC, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY);
        gdiDeleteWindowDC(windowDC);
        DeleteObject(window);
        return lines_;
    }

  private:
    static void collect(const char* line, void* context) {
        static_cast<std::vector<std::string>*>(context)->push_back(line);
    }

    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ defaultBitmap_ = nullptr;
    GdiPixels pixels_{nullptr, 0, 0};
    std::vector<std::string> lines_;
};
