// The raster surface beneath the GDI calls, for the rest of the platform layer
// (window back buffers, the screen, the Qt presenter) and for tools.
//
// Every bitmap is 32 bits a pixel, top-down, rows packed without padding, a
// pixel holding 0x00RRGGBB: the layout of QImage::Format_RGB32, so Qt can show
// a bitmap's memory without a copy. A window's back buffer, a memory bitmap and
// the screen are all bitmaps of this one kind.
#pragma once

#include "platform/win32.h"

#include <cstdint>

struct GdiPixels {
    uint32_t* pixels; // row y starts at pixels + y * width
    int32_t width;
    int32_t height;
};

// The memory of a live bitmap; false (and *out cleared) for a stale or
// foreign handle.
bool gdiBitmapPixels(HBITMAP bitmap, GdiPixels* out);

// Pixel memory that another part of the platform provides: a window's back
// buffer in memory the window system shares, so that it shows the buffer
// without a copy. The pixels start 0; `release` gives the memory back when
// the bitmap's memory is freed (at DeleteObject, or at the last release of a
// context that still draws on it).
struct GdiPixelMemory {
    uint32_t* pixels; // width * height pixels, rows packed
    void (*release)(uint32_t* pixels);
};

// Gives a bitmap made over memory from elsewhere new memory of its own size
// (its old memory released), keeping the bitmap itself: a new picture of
// the same screen. False, with `memory` left to the caller, for any other
// bitmap.
bool gdiReplaceBitmapMemory(HBITMAP bitmap, const GdiPixelMemory& memory);

// The size of a live bitmap, without handing out its pixels; false (and 0 x
// 0) for a stale or foreign handle.
bool gdiBitmapSize(HBITMAP bitmap, int* width, int* height);

// Whether a live bitmap is still as it was made (black): nothing has drawn on
// it and its pixels were never handed out.
bool gdiBitmapUntouched(HBITMAP bitmap);

// A bitmap of the given size over `memory`, which it owns from now on; on
// failure (a size CreateCompatibleBitmap refuses, a full object table) the
// memory is released at once and the result is nullptr.
HBITMAP gdiCreateBitmapOver(const GdiPixelMemory& memory, int width, int height);

// A device context of the window kind: it draws onto `target` with its own
// coordinates shifted by (originX, originY) inside the target, so a window
// client area can be a part of a larger bitmap such as the screen. It holds no
// selectable bitmap of its own (SelectObject of a bitmap fails on it). Its
// drawing is clipped to the target bitmap, not to any client size. It keeps
// the target alive: deleting the target bitmap while such a context exists
// succeeds, but its memory is freed only with the last context over it. It is
// freed with gdiDeleteWindowDC, which the user layer's ReleaseDC calls;
// DeleteDC refuses it.
HDC gdiCreateWindowDC(HBITMAP target, int originX, int originY);
void gdiDeleteWindowDC(HDC dc);

// Whether a window context draws on `target`.
bool gdiDrawsOn(HDC dc, HBITMAP target);

// The part of its target bitmap that a window context's drawing calls have
// covered since the last call (target coordinates, clipped to the bitmap), so
// that only that part is put on screen; the bounds start empty again. False,
// with *drawn empty, when nothing was drawn or the context is not a window
// context.
bool gdiTakeDrawnBounds(HDC dc, RECT* drawn);

// Lowers the largest bitmap that CreateCompatibleBitmap makes, in pixels
// (2^27 by default, which is also the most it can be; 0 restores it), for a
// program that must stay small and quick whatever it draws, such as a fuzz
// target running many frames a second: larger bitmaps are refused as a
// bitmap the machine has no memory for would be.
void gdiSetBitmapPixelLimit(int64_t pixels);

// The least bitmap, in pixels, whose recorded drawing is rasterised from the
// last call to the first (2^18 by default, 0 restores it); smaller ones draw
// their record in order. Both give the same pixels: tests set 1 so that the
// small bitmaps of their cases take the reversed way too.
void gdiSetReversedDrawingPixels(int64_t pixels);

// The screen size that GetDeviceCaps reports for HORZRES and VERTRES.
void gdiSetScreenSize(int width, int height);
// The screen's dots per inch that it reports for LOGPIXELSX and LOGPIXELSY
// (96 until set).
void gdiSetScreenDpi(int dpi);

// Fills the rectangle of the context's coordinates with the brush, its right
// and bottom edges left out; false for a stale context or brush.
bool gdiFillRect(HDC dc, const RECT& rect, HBRUSH brush);

// The colour of a live brush; false for any other handle.
bool gdiBrushColour(HBRUSH brush, COLORREF* colour);
// The font as created, of a live font or of the one selected into a
// context; false for any other handle.
bool gdiFontOf(HFONT font, LOGFONTA* out);
bool gdiSelectedFont(HDC dc, LOGFONTA* out);
