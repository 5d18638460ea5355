// A back buffer put straight on an X11 window. The surface's rows go to the
// X server as they lie in memory: no painter, no backing store copy, no wait
// for the server between a frame and the screen, and every pixel lands on
// exactly one device pixel. Only for a window whose visual stores a pixel as
// the surface does (TrueColor, 0x00RRGGBB in 32 bits in the host's byte
// order, the usual 24-bit visual); elsewhere (another visual, the offscreen
// platform, Wayland) nothing is opened and the caller shows the buffer
// through Qt.
#pragma once

#include "platform/gdi/surface.h"

#include <cstdint>

struct X11Pixels {
    uint32_t window = 0; // 0: nothing opened
    uint32_t gc = 0;
    uint32_t maxRequestUnits = 0; // the server's request limit, 4-byte units
};

// Prepares putting pixels on the X window `window` (a native window of this
// process); false, with nothing held, where the visual or the platform does
// not allow it.
bool x11OpenPixels(unsigned long window, X11Pixels* out);
void x11ClosePixels(X11Pixels* pixels);

// Shows the part `area` (device pixels of the window) of `buffer`, whose
// pixel (0, 0) is the window's (0, 0): what lies inside the buffer as it is,
// what lies beyond it black. The requests are queued; x11SendPixels sends
// them.
void x11ShowPixels(const X11Pixels& target, const GdiPixels& buffer, const RECT& area);
// The same for a buffer whose pixel (0, 0) lies at `origin` of the window
// (a child window's place in its parent's client area).
void x11ShowPixelsAt(const X11Pixels& target, const GdiPixels& buffer, const RECT& area,
                     POINT origin);
void x11SendPixels();

// Reads the part `area` of the screen (the root window's device pixels) and
// hands it to `take`, which owns the memory from then on: the server writes
// it straight into memory it shares with the program. False, without a
// call, where the server shares no memory or the screen's pixels are not the
// surface's layout.
bool x11ReadScreen(const RECT& area,
                   bool (*take)(int width, int height, const GdiPixelMemory& memory));

// Whether the X window `window` stores its pixels as the surface does, so
// that x11OpenPixels can open it.
bool x11StoresSurfacePixels(uint32_t window);

// Reads `width` x `height` pixels from (0, 0) of `drawable` (a pixmap of the
// screen's depth, or a window) into `pixels`, rows without padding, in the
// surface's layout, which the screen's pixels must have: through shared
// memory where the server shares it, else in one plain request. False where
// the drawable or its pixels are not to be had.
bool x11ReadPixels(uint32_t drawable, int width, int height, uint32_t* pixels);
