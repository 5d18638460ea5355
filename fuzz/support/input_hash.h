// A run's parameters (window size, number of ticks, which name to write)
// taken from the input's hash, so that a corpus entry stays a plain INI file
// that any INI tool can read, and one input always runs the same way.
#pragma once

#include <cstddef>
#include <cstdint>

// 64-bit FNV-1a of the bytes.
uint64_t inputHash(const uint8_t* data, size_t size);

// Successive small numbers drawn from a hash.
class HashPicks {
  public:
    explicit HashPicks(uint64_t hash) : bits_(hash) {}
    // A number from 0 to count - 1 (count at least 1).
    uint32_t below(uint32_t count);

  private:
    uint64_t bits_;
};
