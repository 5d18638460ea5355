// Handles of the user layer's fixed record tables (windows, menus): a
// handle is (generation << b) | (index + 1), with b the fewest bits that hold
// the table's size. Generations start at 1 and change each time a record is
// reused, so no live handle is null, a reused record gets a handle of its
// own, and a stale or foreign handle decodes to nothing instead of to
// another record.
#pragma once

#include <cstddef>
#include <cstdint>

// The generation a record takes when it is made live again: never 0.
inline unsigned nextGeneration(unsigned generation) {
    return generation % 0xFFFFu + 1;
}

template <size_t N> constexpr uintptr_t recordIndexBits() {
    uintptr_t bits = 1;
    while ((size_t{1} << bits) <= N) {
        ++bits;
    }
    return bits;
}

template <typename Handle, typename Record, size_t N>
Handle recordHandle(const Record (&records)[N], const Record& record) {
    auto index = static_cast<uintptr_t>(&record - records);
    return reinterpret_cast<Handle>((uintptr_t{record.generation} << recordIndexBits<N>()) |
                                    (index + 1));
}

// The live record (`used`, of the handle's generation) that `handle` names,
// or nullptr.
template <typename Record, size_t N> Record* findRecord(Record (&records)[N], const void* handle) {
    constexpr uintptr_t bits = recordIndexBits<N>();
    auto value = reinterpret_cast<uintptr_t>(handle);
    uintptr_t slot = value & ((uintptr_t{1} << bits) - 1);
    if (slot == 0 || slot > N) {
        return nullptr;
    }
    Record& record = records[slot - 1];
    if (!record.used || (value >> bits) != record.generation) {
        return nullptr;
    }
    return &record;
}
