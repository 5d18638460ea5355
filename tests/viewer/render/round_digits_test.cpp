// roundToDigits against its definition, the general conversion with d
// significant digits read back, bit for bit: random values over the whole
// range of magnitudes, and values that lie exactly halfway between two
// decimals of d digits.

#include "through_text.h"

#include "viewer/render/round_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

namespace {

uint64_t bitsOf(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void expectSameAsText(double value, int digits) {
    ASSERT_EQ(bitsOf(roundToDigits(value, digits)), bitsOf(throughText(value, digits)))
        << std::hexfloat << value << " with " << digits << " digits";
}

TEST(RoundToDigits, MatchesTheTextForRandomValues) {
    std::mt19937_64 random(20261220);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int i = 0; i < 400000; ++i) {
        const double value =
            (i % 2 == 0 ? 1 : -1) * mantissa(random) * std::pow(10.0, exponent(random));
        for (int digits : {9, 12, 13}) {
            expectSameAsText(value, digits);
        }
        expectSameAsText(value, 1 + i % 17);
    }
}

TEST(RoundToDigits, MatchesTheTextForRandomBitPatterns) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        const uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        expectSameAsText(value, 13);
        expectSameAsText(value, 12);
    }
}

// k / 2^n with few bits: many lie exactly halfway between two neighbours of
// d digits, where the conversion rounds to the even digit.
TEST(RoundToDigits, MatchesTheTextAtExactHalves) {
    for (int n = 0; n <= 12; ++n) {
        for (int k = 1; k < 5000; ++k) {
            const double value = std::ldexp(static_cast<double>(k), -n);
            for (int digits = 1; digits <= 6; ++digits) {
                expectSameAsText(value, digits);
                expectSameAsText(-value, digits);
            }
        }
    }
    // Integers of 14 digits ending in 5 (exact halves at 13 digits), and
    // screen-like values near powers of ten.
    for (int64_t k = 0; k < 20000; ++k) {
        expectSameAsText(static_cast<double>(10000000000005LL + 10 * k), 13);
        expectSameAsText(1000.0 - k * 1e-13, 13);
        expectSameAsText(0.001 + k * 1e-19, 12);
    }
}

TEST(RoundToDigits, SpecialValues) {
    for (double value :
         {0.0, -0.0, HUGE_VAL, -HUGE_VAL, 5e-324, -2.2250738585072014e-308, 1.7976931348623157e308,
          9.9999999999995, 9.99999999999949, 0.1, 1e-10, 9.99999999999999e12, 1e13}) {
        for (int digits = 1; digits <= 17; ++digits) {
            expectSameAsText(value, digits);
        }
    }
    EXPECT_TRUE(std::isnan(roundToDigits(std::nan(""), 13)));
}

} // namespace
