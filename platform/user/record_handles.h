// Handles of the user layer's fixed record tables (windows, menus): a
// handle is (generation << 8) | (index + 1). Generations start at 1 and
// change each time a record is reused, so no live handle is null, a reused
// record gets a handle of its own, and a stale or foreign handle decodes to
// nothing instead of to another record.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uintptr_t recordIndexBits = 8;

// The generation a record takes when it is made live again: never 0.
inline unsigned nextGeneration(unsigned generation) {
    return generation % 0xFFFFu + 1;
}

template <typename Handle, typename Record, size_t N>
Handle recordHandle(const Record (&records)[N], const Record& record) {
    static_assert(N < (size_t{1} << recordIndexBits), "the index must fit its bits");
    auto index = static_cast<uintptr_t>(&record - records);
    return reinterpret_cast<Handle>((uintptr_t{record.generation} << recordIndexBits) |
                                    (index + 1));
}

// The live record (`used`, of the handle's generation) that `handle` names,
// or nullptr.
template <typename Record, size_t N> Record* findRecord(Record (&records)[N], const void* handle) {
    auto value = reinterpret_cast<uintptr_t>(handle);
    uintptr_t slot = value & ((uintptr_t{1} << recordIndexBits) - 1);
    if (slot == 0 || slot > N) {
        return nullptr;
    }
    Record& record = records[slot - 1];
    if (!record.used || (value >> recordIndexBits) != record.generation) {
        return nullptr;
    }
    return &record;
}
