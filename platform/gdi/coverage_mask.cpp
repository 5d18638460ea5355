/*
 * Sizes and clears the mask, keeping its arrays while they are large enough.
 */
#include "platform/gdi/coverage_mask.h"

#include <algorithm>
#include <new>

bool CoverageMask::reset(int64_t pixels) {
    const size_t words = static_cast<size_t>((pixels + 63) >> 6);
    const size_t summaries = (words + 63) >> 6;
    if (words > capacity_) {
        std::unique_ptr<uint64_t[]> grown(new (std::nothrow) uint64_t[words]);
        std::unique_ptr<uint64_t[]> grownFull(new (std::nothrow) uint64_t[(words + 63) >> 6]);
        // Members change only once both arrays exist, so a failure leaves the old mask intact.
        if (!grown || !grownFull) {
            return false;
        }
        words_ = std::move(grown);
        full_ = std::move(grownFull);
        capacity_ = words;
    }
    std::fill_n(words_.get(), words, uint64_t{0});
    std::fill_n(full_.get(), summaries, uint64_t{0});
    if ((pixels & 63) != 0) {
        // For 70 pixels, bits 6 to 63 of the second word are set.
        words_[words - 1] = ~uint64_t{0} << (pixels & 63);
    }
    return true;
}
