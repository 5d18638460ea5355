// Writes one pixel value over a run of pixels: the inner loop of every fill.
// The C library's wmemset is the fill of 32-bit values (wchar_t is 32 bits
// here) and is tuned for the processor it runs on (AVX2 stores where the
// processor has them), about three times faster than a plain element loop at
// the build's optimisation level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cwchar>

static_assert(sizeof(wchar_t) == sizeof(uint32_t), "wmemset writes 32-bit pixels");

inline void gdiFillPixels(uint32_t* p, size_t count, uint32_t pixel) {
    std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(pixel), count);
}
