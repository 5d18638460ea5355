// Exact stepping of floor((a + b * k) / d) over k = k0, k0 + 1, ...: the
// position of an edge or a line on each row or column, kept as an integer
// quotient and remainder so every pixel decision is exact and no rounding
// error accumulates. The start uses 128-bit arithmetic, so any 32-bit
// coordinates (and offsets of a window within a bitmap) are safe.
#pragma once

#include <cstdint>

struct RationalStep {
    // No initialisers, so that fixed working arrays of steppers cost nothing
    // to set up; start() sets every field.
    int64_t quotient;  // floor((a + b * k) / d) at the current k
    int64_t remainder; // 0 <= remainder < d
    int64_t stepQuotient;
    int64_t stepRemainder;
    int64_t divisor;

    // d > 0; |a|, |b| and |k0| below 2^40.
    void start(int64_t a, int64_t b, int64_t d, int64_t k0) {
        divisor = d;
        floorDivide(__int128(a) + __int128(b) * k0, quotient, remainder);
        floorDivide(b, stepQuotient, stepRemainder);
    }

    // The quotient and remainder of (a + b * k) / d for the divisor of the
    // last start, without changing the step.
    void valueAt(int64_t a, int64_t b, int64_t k, int64_t& q, int64_t& r) const {
        floorDivide(__int128(a) + __int128(b) * k, q, r);
    }

    void next() {
        quotient += stepQuotient;
        remainder += stepRemainder;
        if (remainder >= divisor) {
            remainder -= divisor;
            ++quotient;
        }
    }

  private:
    // 64-bit division when the numerator fits, as it nearly always does; a
    // 128-bit division is many times slower.
    void floorDivide(__int128 n, int64_t& q, int64_t& r) const {
        if (n >= INT64_MIN && n <= INT64_MAX) {
            int64_t small = int64_t(n);
            q = small / divisor;
            r = small % divisor;
            if (r < 0) {
                r += divisor;
                --q;
            }
            return;
        }
        __int128 qq = n / divisor;
        __int128 rr = n % divisor;
        if (rr < 0) {
            rr += divisor;
            --qq;
        }
        q = int64_t(qq);
        r = int64_t(rr);
    }
};
