// The 32-bit integer arithmetic of the layout and the projection. Products of
// values read from the INI file (x × horizontalSize, thickness × verticalSize,
// slotCount × horizontalSize × 5) may leave the 32-bit range; they wrap to 32
// bits as the machine's 32-bit arithmetic does instead of being undefined.
#pragma once

#include "viewer/render/frame_tick_int.h"

#include <cstdint>

inline int32_t wrappingMultiply(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// |value|, wrapping like the negation does: the magnitude of INT32_MIN is
// INT32_MIN itself.
inline int32_t wrappingMagnitude(int32_t value) {
    return value < 0 ? wrappingNegate(value) : value;
}
