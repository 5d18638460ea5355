// Real values become 32-bit integers by truncation toward zero. A value that
// lies beyond the 32-bit range (a huge outline, a perspective divisor near
// zero) saturates to the nearest 32-bit value instead of being undefined, and
// NaN, which has no nearest value, becomes 0.
#pragma once

#include <cstdint>

inline int32_t truncateToInt32(double value) {
    if (value != value) {
        return 0;
    }
    if (value >= 2147483648.0) {
        return INT32_MAX;
    }
    if (value <= -2147483649.0) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}
