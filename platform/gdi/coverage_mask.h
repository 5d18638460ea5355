// One bit a pixel of a bitmap: set once some drawing has given the pixel its
// final colour. Rasterising a bitmap's recorded drawing from the last call to
// the first, each call writes only the pixels whose bit is still clear and
// sets them, so that every pixel is written once, by the last call that
// covers it, however often the calls overlap (pending_drawing.h).
//
// Each row of the bitmap starts a word of its own, and rows lie a power of
// two of bits apart (2^rowShift, the width rounded up, at least 64), so that
// a pixel's bit, row and column are shifts and masks of each other. The bits
// beyond a row's width are set from the start: nothing is ever written there.
//
// Two summaries keep a bit for every word of 64 pixels that is whole (all
// set), so that pixels lying under drawing already done, the common case once
// the nearer drawing is done, are passed over a word or more at a look:
// - along each row, for a span: its two end words and one summary word;
// - down each column of words, 64 rows at a look, for a line's steps and the
//   rows of a fill (wholeBlock).
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

class CoverageMask {
  public:
    // Whether a bitmap of width x height pixels takes a mask: each row takes
    // a word at least, more than 4 bits a pixel for one narrower than 16
    // pixels, which only a short one may spend.
    static bool suits(int64_t width, int64_t height) { return width >= 16 || height <= 4096; }

    // Clears the mask for a bitmap of width x height pixels (both above 0,
    // and suits); false when the memory for it cannot be had.
    bool reset(int64_t width, int64_t height);

    // Pixel (x, row) is bit (row << rowShift()) + x.
    int rowShift() const { return rowShift_; }

    // Whether pixels [from, to) of the row (from < to) are all covered: the
    // two end words by their bits, the words between by the summary.
    [[gnu::always_inline]] bool covered(int64_t row, int64_t from, int64_t to) const {
        const int64_t base = row << wordShift_;
        const int64_t firstWord = base + (from >> 6);
        const int64_t lastWord = base + ((to - 1) >> 6);
        const uint64_t firstBits = ~uint64_t{0} << (from & 63);
        const uint64_t lastBits = ~uint64_t{0} >> (63 - ((to - 1) & 63));
        if (firstWord == lastWord) {
            const uint64_t bits = firstBits & lastBits;
            return (words_[firstWord] & bits) == bits;
        }
        return (words_[firstWord] & firstBits) == firstBits &&
               (words_[lastWord] & lastBits) == lastBits && wholeWords(firstWord + 1, lastWord);
    }

    // Whether every word that holds a pixel of rows [firstRow, lastRow] and
    // columns [firstColumn, lastColumn] (all inside the bitmap) is whole: a
    // look at one summary word for each column of words and 64 rows.
    [[gnu::always_inline]] bool wholeBlock(int64_t firstRow, int64_t lastRow, int64_t firstColumn,
                                           int64_t lastColumn) const {
        const int64_t firstGroup = firstRow >> 6;
        const int64_t lastGroup = lastRow >> 6;
        const uint64_t firstBits = ~uint64_t{0} << (firstRow & 63);
        const uint64_t lastBits = ~uint64_t{0} >> (63 - (lastRow & 63));
        for (int64_t c = firstColumn >> 6; c <= lastColumn >> 6; ++c) {
            const uint64_t* column = columnWhole_.get() + c;
            auto at = [&](int64_t g) { return column[g << wordShift_]; };
            if (firstGroup == lastGroup) {
                if ((at(firstGroup) & firstBits & lastBits) != (firstBits & lastBits)) {
                    return false;
                }
                continue;
            }
            if ((at(firstGroup) & firstBits) != firstBits ||
                (at(lastGroup) & lastBits) != lastBits) {
                return false;
            }
            for (int64_t g = firstGroup + 1; g < lastGroup; ++g) {
                if (at(g) != ~uint64_t{0}) {
                    return false;
                }
            }
        }
        return true;
    }

    // Sets the bits of pixels [from, to) of the row and calls `write(a, b)`
    // for each longest run of columns [a, b) that was clear before, in
    // increasing order.
    template <typename Write>
    [[gnu::always_inline]] void claimSpan(int64_t row, int64_t from, int64_t to, Write write) {
        if (from < to && !covered(row, from, to)) {
            claimUncovered(row, from, to, write);
        }
    }

    // The column summary is no longer kept up to date, until the next reset:
    // for the last call of a record, after which nothing looks at it, so that
    // scattering a bit over it for every word made whole does not cost a
    // frame's last fill more than its looks could save. A look meanwhile
    // sees fewer words whole than there are, which only makes it look closer.
    void endColumnSummary() { columnsKept_ = false; }

    // Sets the bit `bit` (of a pixel inside the bitmap); true when it was
    // clear.
    [[gnu::always_inline]] bool claim(int64_t bit) {
        const int64_t w = bit >> 6;
        const uint64_t b = uint64_t{1} << (bit & 63);
        if ((words_[w] & b) != 0) {
            return false;
        }
        words_[w] |= b;
        if (words_[w] == ~uint64_t{0}) {
            madeWholeWords(w >> 6, uint64_t{1} << (w & 63));
        }
        return true;
    }

  private:
    // Whether words [w, end) of one row are all whole, a summary word at a
    // time.
    bool wholeWords(int64_t w, int64_t end) const {
        while (w < end) {
            const int64_t summary = w >> 6;
            uint64_t wanted = ~uint64_t{0} << (w & 63);
            if (summary == (end - 1) >> 6) {
                wanted &= ~uint64_t{0} >> (63 - ((end - 1) & 63));
            }
            if ((rowWhole_[summary] & wanted) != wanted) {
                return false;
            }
            w = (summary + 1) << 6;
        }
        return true;
    }

    // The words of summary word `summary` (words 64 summary on) whose bits
    // are set in `whole`, all of one row, have become whole: in the column
    // summary they share the row's group and bit.
    [[gnu::noinline]] void madeWholeWords(int64_t summary, uint64_t whole) {
        rowWhole_[summary] |= whole;
        if (!columnsKept_) {
            return;
        }
        const int64_t first = summary << 6;
        const int64_t row = (first + std::countr_zero(whole)) >> wordShift_;
        // Word w of the row is column w - (row << wordShift_) of its group.
        const int64_t toGroup = ((row >> 6) << wordShift_) - (row << wordShift_);
        const uint64_t bit = uint64_t{1} << (row & 63);
        for (; whole != 0; whole &= whole - 1) {
            columnWhole_[first + std::countr_zero(whole) + toGroup] |= bit;
        }
    }

    // The words made whole by a claim, noted in the summaries a summary word
    // at a time.
    struct WholeWords {
        int64_t summary = -1;
        uint64_t bits = 0;
    };
    [[gnu::always_inline]] void noteWhole(WholeWords& whole, int64_t w) {
        if ((w >> 6) != whole.summary) {
            flushWhole(whole);
            whole.summary = w >> 6;
        }
        whole.bits |= uint64_t{1} << (w & 63);
    }
    void flushWhole(WholeWords& whole) {
        if (whole.bits != 0) {
            madeWholeWords(whole.summary, whole.bits);
            whole.bits = 0;
        }
    }

    // The runs of a claim: `open` while a run that began at column `from` goes
    // on.
    struct Runs {
        int64_t from = 0;
        uint64_t open = 0;
    };

    // Claims the bits `bits` of word `w`; the runs come from the edges of its
    // clear bits, where a run starts or ends. Each edge turns `open` over,
    // so after the word it tells whether the word's last bit was clear, and
    // the run goes on into the next word.
    template <typename Write>
    [[gnu::always_inline]] void claimBits(int64_t w, uint64_t bits, int64_t rowStart,
                                          WholeWords& whole, Runs& runs, Write& write) {
        const uint64_t old = words_[w];
        const uint64_t clear = bits & ~old;
        words_[w] = old | bits;
        if ((old | bits) == ~uint64_t{0}) {
            noteWhole(whole, w);
        }
        for (uint64_t edges = clear ^ ((clear << 1) | runs.open); edges != 0; edges &= edges - 1) {
            const int64_t at = (w << 6) + std::countr_zero(edges) - rowStart;
            if (runs.open) {
                write(runs.from, at);
            } else {
                runs.from = at;
            }
            runs.open ^= 1;
        }
    }

    // The end words with their part of the span; between them a word wholly
    // clear (fresh ground) or wholly covered is settled at one look, the
    // others bit by bit.
    template <typename Write>
    [[gnu::noinline]] void claimUncovered(int64_t row, int64_t from, int64_t to, Write write) {
        const int64_t rowStart = row << rowShift_; // the bit of column 0
        const int64_t firstWord = (row << wordShift_) + (from >> 6);
        const int64_t lastWord = (row << wordShift_) + ((to - 1) >> 6);
        const uint64_t firstBits = ~uint64_t{0} << (from & 63);
        const uint64_t lastBits = ~uint64_t{0} >> (63 - ((to - 1) & 63));
        WholeWords whole;
        Runs runs;
        if (firstWord == lastWord) {
            claimBits(firstWord, firstBits & lastBits, rowStart, whole, runs, write);
        } else {
            claimBits(firstWord, firstBits, rowStart, whole, runs, write);
            for (int64_t w = firstWord + 1; w < lastWord; ++w) {
                const uint64_t old = words_[w];
                if (old == 0) {
                    words_[w] = ~uint64_t{0};
                    noteWhole(whole, w);
                    if (!runs.open) {
                        runs = Runs{(w << 6) - rowStart, 1};
                    }
                } else if (old == ~uint64_t{0}) {
                    if (runs.open) {
                        write(runs.from, (w << 6) - rowStart);
                        runs.open = 0;
                    }
                } else {
                    claimBits(w, ~uint64_t{0}, rowStart, whole, runs, write);
                }
            }
            claimBits(lastWord, lastBits, rowStart, whole, runs, write);
        }
        flushWhole(whole);
        if (runs.open) {
            write(runs.from, to);
        }
    }

    std::unique_ptr<uint64_t[]> words_;       // the rows' words, then the row summary
    uint64_t* rowWhole_ = nullptr;            // inside words_
    std::unique_ptr<uint64_t[]> columnWhole_; // column c, rows 64 g on: word (g << wordShift_) + c
    size_t wordCapacity_ = 0;
    size_t columnCapacity_ = 0;
    int rowShift_ = 6;
    int wordShift_ = 0; // rowShift_ - 6: words a row
    bool columnsKept_ = true;
};

// Where the pixels a mask lets through are written: pixel (x, row) of the
// masked bitmap goes to out[row * stride + x + shift]. That is the bitmap's
// own memory (stride its width, shift 0) or the block of another bitmap that
// the masked one is copied to, its pixels never written themselves.
struct MaskedOutput {
    CoverageMask* mask;
    uint32_t* out;
    int64_t stride;
    int64_t shift;

    uint32_t* at(int64_t row, int64_t x) const { return out + (row * stride + x + shift); }
    // Where the pixel of mask bit `bit` goes.
    uint32_t* atBit(int64_t bit) const {
        const int s = mask->rowShift();
        return at(bit >> s, bit & ((int64_t{1} << s) - 1));
    }
};
