// Colour conversions between GDI's COLORREF (0x00BBGGRR) and the surface's
// pixels (0x00RRGGBB).
#pragma once

#include "platform/win32.h"

#include <cstdint>

inline uint32_t gdiPixelOf(COLORREF colour) {
    return (uint32_t(GetRValue(colour)) << 16) | (uint32_t(GetGValue(colour)) << 8) |
           uint32_t(GetBValue(colour));
}
