#include "fuzz/support/input_hash.h"

uint64_t inputHash(const uint8_t* data, size_t size) {
    uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

// A multiply-and-shift step of the bits for each pick: every pick sees all
// 64 bits of the hash, not just the low ones that a modulus would.
uint32_t HashPicks::below(uint32_t count) {
    bits_ = bits_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(((bits_ >> 32) * count) >> 32);
}
