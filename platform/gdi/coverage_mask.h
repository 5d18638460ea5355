// One bit a pixel of a bitmap, in the bitmap's own order (pixel i of the rows
// laid end to end is bit i): set once some drawing has given the pixel its
// final colour. Rasterising a bitmap's recorded drawing from the last call to
// the first, each call writes only the pixels whose bit is still clear and
// sets them, so that every pixel is written once, by the last call that
// covers it, however often the calls overlap (pending_drawing.h).
//
// A second level keeps one bit for every word of 64 pixels that is wholly
// covered, so that a span lying on covered pixels, the common case once the
// nearer drawing is done, is passed over with a look at its two end words
// and one summary word.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

class CoverageMask {
  public:
    // Clears the mask for a bitmap of `pixels` pixels, the bits beyond the
    // last pixel set so that nothing is ever written there; false when the
    // memory for it cannot be had.
    bool reset(int64_t pixels);

    // Whether pixels [first, end) (first < end) are all covered: the two end
    // words by their bits, the words between by the summary.
    [[gnu::always_inline]] bool covered(int64_t first, int64_t end) const {
        const int64_t firstWord = first >> 6;
        const int64_t lastWord = (end - 1) >> 6;
        const uint64_t firstBits = ~uint64_t{0} << (first & 63);
        const uint64_t lastBits = ~uint64_t{0} >> (63 - ((end - 1) & 63));
        if (firstWord == lastWord) {
            const uint64_t bits = firstBits & lastBits;
            return (words_[firstWord] & bits) == bits;
        }
        return (words_[firstWord] & firstBits) == firstBits &&
               (words_[lastWord] & lastBits) == lastBits && wholeWords(firstWord + 1, lastWord);
    }

    // Sets the bits of pixels [first, end) and calls `write(from, to)` for
    // each longest run of them that was clear before, in increasing order.
    template <typename Write>
    [[gnu::always_inline]] void claimRange(int64_t first, int64_t end, Write write) {
        if (first < end && !covered(first, end)) {
            claimUncovered(first, end, write);
        }
    }

  private:
    // Whether words [w, end) are all whole, a summary word at a time.
    bool wholeWords(int64_t w, int64_t end) const {
        while (w < end) {
            const int64_t summary = w >> 6;
            uint64_t wanted = ~uint64_t{0} << (w & 63);
            if (summary == (end - 1) >> 6) {
                wanted &= ~uint64_t{0} >> (63 - ((end - 1) & 63));
            }
            if ((full_[summary] & wanted) != wanted) {
                return false;
            }
            w = (summary + 1) << 6;
        }
        return true;
    }

    // Only the words the summary does not know as whole are looked at; the
    // runs come from the edges of their clear bits, where a run starts or
    // ends, few a span (mostly one run, or none). A run still open at the
    // end of a word goes on into the next one unless that word is whole.
    template <typename Write>
    [[gnu::noinline]] void claimUncovered(int64_t first, int64_t end, Write write) {
        const int64_t firstWord = first >> 6;
        const int64_t lastWord = (end - 1) >> 6;
        const uint64_t firstBits = ~uint64_t{0} << (first & 63);
        const uint64_t lastBits = ~uint64_t{0} >> (63 - ((end - 1) & 63));
        int64_t runFrom = 0;
        bool open = false;
        int64_t previous = firstWord - 1; // the last word looked at
        for (int64_t summary = firstWord >> 6; summary <= lastWord >> 6; ++summary) {
            uint64_t inRange = ~uint64_t{0};
            if (summary == firstWord >> 6) {
                inRange &= ~uint64_t{0} << (firstWord & 63);
            }
            if (summary == lastWord >> 6) {
                inRange &= ~uint64_t{0} >> (63 - (lastWord & 63));
            }
            uint64_t todo = inRange & ~full_[summary];
            uint64_t madeWhole = 0;
            while (todo != 0) {
                const int64_t w = (summary << 6) + std::countr_zero(todo);
                todo &= todo - 1;
                if (open && w != previous + 1) {
                    write(runFrom, (previous + 1) << 6);
                    open = false;
                }
                uint64_t bits = ~uint64_t{0};
                if (w == firstWord) {
                    bits &= firstBits;
                }
                if (w == lastWord) {
                    bits &= lastBits;
                }
                const uint64_t old = words_[w];
                const uint64_t clear = bits & ~old;
                const uint64_t now = old | bits;
                words_[w] = now;
                madeWhole |= uint64_t{now == ~uint64_t{0}} << (w & 63);
                uint64_t edges = clear ^ ((clear << 1) | uint64_t{open});
                while (edges != 0) {
                    const int64_t at = (w << 6) + std::countr_zero(edges);
                    if (open) {
                        write(runFrom, at);
                    } else {
                        runFrom = at;
                    }
                    open = !open;
                    edges &= edges - 1;
                }
                previous = w;
            }
            full_[summary] |= madeWhole;
        }
        if (open) {
            write(runFrom, std::min(end, (previous + 1) << 6));
        }
    }

  public:
    // Sets the bit of pixel `at`; true when it was clear.
    [[gnu::always_inline]] bool claim(int64_t at) {
        const int64_t w = at >> 6;
        const uint64_t bit = uint64_t{1} << (at & 63);
        if ((words_[w] & bit) != 0) {
            return false;
        }
        cover(w, bit);
        return true;
    }

    // Word `w` of the mask (bits of pixels 64 w to 64 w + 63), and setting
    // it to a value with at least its bits, for a caller that works on one
    // word at a time in a register.
    uint64_t word(int64_t w) const { return words_[w]; }
    void setWord(int64_t w, uint64_t bits) { cover(w, bits); }

  private:
    void cover(int64_t w, uint64_t bits) {
        words_[w] |= bits;
        if (words_[w] == ~uint64_t{0}) {
            full_[w >> 6] |= uint64_t{1} << (w & 63);
        }
    }

    std::unique_ptr<uint64_t[]> words_;
    std::unique_ptr<uint64_t[]> full_;
    size_t capacity_ = 0; // words
};

// Where the pixels a mask lets through are written: pixel `a` of the masked
// bitmap, on its row r, goes to out[a + r * rowShift + shift]. That is the
// bitmap's own memory (rowShift and shift 0) or the block of another bitmap
// that the masked one is copied to, its pixels never written themselves.
struct MaskedOutput {
    CoverageMask* mask;
    uint32_t* out;
    int64_t width;    // of the masked bitmap
    int64_t rowShift; // the other bitmap's width less `width`
    int64_t shift;
    uint64_t reciprocal; // floor(2^64 / width) + 1: a pixel's row without a division

    static MaskedOutput own(CoverageMask& mask, uint32_t* pixels, int64_t width) {
        return MaskedOutput{&mask, pixels, width, 0, 0, 0};
    }
    static MaskedOutput into(CoverageMask& mask, uint32_t* out, int64_t width, int64_t rowShift,
                             int64_t shift) {
        const uint64_t reciprocal =
            width > 1 ? static_cast<uint64_t>((static_cast<unsigned __int128>(1) << 64) /
                                              static_cast<uint64_t>(width)) +
                            1
                      : 0;
        return MaskedOutput{&mask, out, width, rowShift, shift, reciprocal};
    }

    uint32_t* at(int64_t a, int64_t row) const { return out + (a + row * rowShift + shift); }
    // Where pixel `a` goes, its row found by multiplying with the reciprocal
    // and correcting the estimate by one where it is off.
    uint32_t* at(int64_t a) const {
        if (rowShift == 0) {
            return out + (a + shift);
        }
        if (width == 1) {
            return at(a, a);
        }
        // The estimate is the row or the one after it.
        int64_t row = static_cast<int64_t>(
            (static_cast<unsigned __int128>(static_cast<uint64_t>(a)) * reciprocal) >> 64);
        row -= row * width > a;
        return at(a, row);
    }
};
