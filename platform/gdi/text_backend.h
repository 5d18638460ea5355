// What draws text on the raster surface: on a window system the presenter's
// text engine (platform/qt), installed here. The text is handed over as the
// program gave it to TextOutA (code page 932 bytes, or UTF-8 on this
// system); the backend reads it by the user interface's rule. Without a
// backend (tools, tests without a window system) text is measured as if
// every byte were half as wide as the font is high, and nothing is drawn.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/win32.h"

struct GdiTextMetrics {
    int ascent;  // above the baseline, internal leading included
    int descent; // below it
    int internalLeading;
    int averageWidth;
    int maxWidth;
};

struct GdiTextBackend {
    void (*metrics)(const LOGFONTA& font, GdiTextMetrics* out);
    // The advance of the text in pixels.
    int (*width)(const LOGFONTA& font, const char* text, int length);
    // Draws the text, its cell's top left at pixel (x, y) of `target`,
    // clipped to the bitmap, without touching what lies behind the glyphs.
    void (*draw)(const GdiPixels& target, int x, int y, const LOGFONTA& font, const char* text,
                 int length, COLORREF colour);
};

// Installs `backend` (copied), or none for nullptr.
void gdiSetTextBackend(const GdiTextBackend* backend);
