#include "platform/gdi/coverage_mask.h"

#include <algorithm>
#include <new>

namespace {

// Grows `array` to hold `count` words, keeping it where it is large enough.
bool makeRoom(std::unique_ptr<uint64_t[]>& array, size_t& capacity, size_t count) {
    if (count <= capacity) {
        return true;
    }
    std::unique_ptr<uint64_t[]> grown(new (std::nothrow) uint64_t[count]);
    if (!grown) {
        return false;
    }
    array = std::move(grown);
    capacity = count;
    return true;
}

} // namespace

bool CoverageMask::reset(int64_t width, int64_t height) {
    const int64_t usedWords = (width + 63) >> 6;
    int shift = 0;
    while ((int64_t{1} << shift) < usedWords) {
        ++shift;
    }
    const int64_t rowWords = int64_t{1} << shift;
    const int64_t groups = (height + 63) >> 6;
    const size_t words = size_t(height * rowWords);
    const size_t summaries = (words + 63) >> 6;
    // The row summaries follow the words in one block, so that both grow
    // together or not at all.
    if (!makeRoom(words_, wordCapacity_, words + summaries) ||
        !makeRoom(columnWhole_, columnCapacity_, size_t(rowWords * groups))) {
        return false;
    }
    wordShift_ = shift;
    rowShift_ = shift + 6;
    columnsKept_ = true;
    rowWhole_ = words_.get() + words;
    std::fill_n(words_.get(), words + summaries, uint64_t{0});
    std::fill_n(columnWhole_.get(), size_t(rowWords * groups), uint64_t{0});
    // The bits beyond the width: in the row's last word, and its words
    // beyond that, which are whole.
    const uint64_t beyond = (width & 63) != 0 ? ~uint64_t{0} << (width & 63) : 0;
    for (int64_t row = 0; row < height; ++row) {
        uint64_t* w = words_.get() + row * rowWords;
        w[usedWords - 1] |= beyond;
        std::fill(w + usedWords, w + rowWords, ~uint64_t{0});
        for (int64_t c = usedWords; c < rowWords; ++c) {
            const int64_t at = row * rowWords + c;
            rowWhole_[at >> 6] |= uint64_t{1} << (at & 63);
        }
    }
    for (int64_t g = 0; g < groups; ++g) {
        std::fill(columnWhole_.get() + g * rowWords + usedWords,
                  columnWhole_.get() + (g + 1) * rowWords, ~uint64_t{0});
    }
    return true;
}
