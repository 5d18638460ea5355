// The 128-bit unsigned integer of the exact decimal rounding: two 64-bit
// halves with the few operations the rounding needs. 32-bit compilers have no
// 128-bit type of their own, and the halves are as quick as the 64-bit
// compilers' one, so every build rounds with the same code.
#pragma once

#include <cstdint>

// Arithmetic modulo 2^128, as the built-in type has it.
struct WideHalves {
    uint64_t high = 0;
    uint64_t low = 0;

    constexpr WideHalves() = default;
    constexpr WideHalves(uint64_t value) : low(value) {}
    constexpr WideHalves(uint64_t highHalf, uint64_t lowHalf) : high(highHalf), low(lowHalf) {}
    explicit constexpr operator uint64_t() const { return low; }
};

constexpr WideHalves operator+(WideHalves a, WideHalves b) {
    const uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1u : 0u), low};
}

constexpr WideHalves operator-(WideHalves a, WideHalves b) {
    return {a.high - b.high - (a.low < b.low ? 1u : 0u), a.low - b.low};
}

// The low halves multiplied in 32-bit pieces; the high halves only reach
// the upper 64 bits.
constexpr WideHalves operator*(WideHalves a, WideHalves b) {
    constexpr uint64_t lowBits = 0xFFFFFFFFu;
    const uint64_t a0 = a.low & lowBits, a1 = a.low >> 32;
    const uint64_t b0 = b.low & lowBits, b1 = b.low >> 32;
    const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const uint64_t middle = (p00 >> 32) + (p01 & lowBits) + (p10 & lowBits);
    const uint64_t low = (middle << 32) | (p00 & lowBits);
    const uint64_t high =
        p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32) + a.high * b.low + a.low * b.high;
    return {high, low};
}

// Shifts by 0 to 127 places.
constexpr WideHalves operator<<(WideHalves a, int places) {
    if (places == 0) {
        return a;
    }
    if (places >= 64) {
        return {a.low << (places - 64), 0};
    }
    return {(a.high << places) | (a.low >> (64 - places)), a.low << places};
}

constexpr WideHalves operator>>(WideHalves a, int places) {
    if (places == 0) {
        return a;
    }
    if (places >= 64) {
        return {0, a.high >> (places - 64)};
    }
    return {a.high >> places, (a.low >> places) | (a.high << (64 - places))};
}

constexpr WideHalves operator&(WideHalves a, WideHalves b) {
    return {a.high & b.high, a.low & b.low};
}

constexpr bool operator==(WideHalves a, WideHalves b) {
    return a.high == b.high && a.low == b.low;
}

constexpr bool operator<(WideHalves a, WideHalves b) {
    return a.high < b.high || (a.high == b.high && a.low < b.low);
}

constexpr bool operator>(WideHalves a, WideHalves b) {
    return b < a;
}

constexpr bool operator>=(WideHalves a, WideHalves b) {
    return !(a < b);
}

constexpr WideHalves& operator++(WideHalves& a) {
    a = a + 1u;
    return a;
}
