// 32-bit arithmetic of the frame tick without undefined behaviour: sums of
// values read from the INI file wrap to 32 bits as the machine's 32-bit
// arithmetic does, and frame sizes and offsets, worked out in 64 bits, are
// pressed into the 32-bit range when they are handed to the platform.
#pragma once

#include <cstdint>

inline int32_t wrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline int32_t wrappingSubtract(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

inline int32_t wrappingNegate(int32_t a) {
    return wrappingSubtract(0, a);
}

inline int32_t saturate32(int64_t value) {
    if (value > INT32_MAX) {
        return INT32_MAX;
    }
    if (value < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}

inline int64_t limitTo(int64_t value, int64_t low, int64_t high) {
    if (value > high) {
        value = high;
    }
    return value < low ? low : value;
}
