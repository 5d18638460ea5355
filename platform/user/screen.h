// The screen: one bitmap holding the desktop image, which device contexts of
// hidden windows read (the viewer's desktop snapshot is copied from it).
// Black 1920x1080 until a tool or the presenter sets it.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/win32.h"

#include <cstdint>

constexpr int defaultScreenWidth = 1920;
constexpr int defaultScreenHeight = 1080;
constexpr int maxScreenExtent = 16384;

// Replaces the screen with a width x height image (pixels 0x00RRGGBB, rows
// top-down without padding; nullptr for black). False, and the screen
// unchanged, for a size outside 1..maxScreenExtent or a failed allocation.
bool userSetScreen(int width, int height, const uint32_t* pixels);

// Replaces the screen with an image that already lies in `memory` (width x
// height pixels, as above), which the screen owns from now on: the window
// system's own picture of the screen, written there without a copy. False,
// the memory released and the screen unchanged, as above.
bool userSetScreenMemory(int width, int height, const GdiPixelMemory& memory);

// The screen bitmap, made black at the default size on first use.
HBITMAP userScreenBitmap();
