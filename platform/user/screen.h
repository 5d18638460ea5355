// The screen: one bitmap holding the desktop image, which device contexts of
// hidden windows read (the viewer's desktop snapshot is copied from it).
// Black 1920x1080 until a tool or the presenter sets it.
#pragma once

#include "platform/win32.h"

#include <cstdint>

constexpr int defaultScreenWidth = 1920;
constexpr int defaultScreenHeight = 1080;
constexpr int maxScreenExtent = 16384;

// Replaces the screen with a width x height image (pixels 0x00RRGGBB, rows
// top-down without padding; nullptr for black). False, and the screen
// unchanged, for a size outside 1..maxScreenExtent or a failed allocation.
bool userSetScreen(int width, int height, const uint32_t* pixels);

// The screen bitmap, made black at the default size on first use.
HBITMAP userScreenBitmap();
