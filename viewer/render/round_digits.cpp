#include "viewer/render/round_digits.h"

#include "viewer/render/wide_halves.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Seventeen significant digits write every double exactly as it is read back.
constexpr int exactDigits = 17;

// The definition itself: the general conversion with `digits` significant
// digits, read back, as the C library does it in the "C" locale and the same
// on every system. More than 17 digits give the value itself, as they would
// through the text. A value just below the largest double can round to text
// above it, which reads back as infinity.
double roundThroughText(double value, int digits) {
    if (digits > exactDigits) {
        digits = exactDigits;
    }
    // 17 significant digits, a sign, a point, "e-308" and the zero fit easily.
    char text[64];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
    double result = 0.0;
    if (std::from_chars(text, written.ptr, result, std::chars_format::general).ec ==
        std::errc::result_out_of_range) {
        result = value < 0.0 ? -HUGE_VAL : HUGE_VAL;
    }
    return result;
}

using Wide = WideHalves;

constexpr int maxScale = 22; // the largest power of ten that a double holds exactly

constexpr double exactPowersOfTen[maxScale + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 10^0 to 10^23 as 128-bit integers.
struct WidePowersOfTen {
    Wide value[maxScale + 2];
    constexpr WidePowersOfTen() : value() {
        value[0] = 1;
        for (int i = 1; i <= maxScale + 1; ++i) {
            value[i] = value[i - 1] * 10;
        }
    }
};
constexpr WidePowersOfTen widePowersOfTen;

Wide wideTenToThe(int power) {
    return widePowersOfTen.value[power];
}

// The same result worked out exactly in integers, for the magnitudes the
// renderer meets. |value| = m / 2^s with m an integer of at most 53 bits; the
// d significant digits are N = m · 10^p / 2^s rounded to nearest, ties to
// even (as the conversion rounds the exact binary value), with p chosen so
// that the quotient has exactly d digits before rounding; the result is the
// double nearest N / 10^p, which one correctly rounded division of two exact
// doubles gives, as reading the text back does. False where the integers or
// the exact powers of ten would not suffice; infinities and NaN are left to
// the text too, which keeps their signs.
bool roundExactly(double value, int digits, double& result) {
    if (value == 0.0 && digits >= 1) {
        result = value; // "0" or "-0"
        return true;
    }
    if (!std::isfinite(value) || digits < 1 || digits > 15) {
        return false;
    }
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
    if (biasedExponent == 0) {
        return false; // subnormal
    }
    // |value| = mantissa / 2^53 × 2^binaryExponent, mantissa of exactly 53 bits.
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int binaryExponent = biasedExponent - 1022;
    const int shift = 53 - binaryExponent;
    if (shift <= 0 || shift > 127) {
        return false;
    }
    const Wide lowest = wideTenToThe(digits - 1);
    const Wide highest = lowest * 10;
    // floor((binaryExponent - 1) × log10 2), an estimate of floor(log10 |value|)
    // off by at most one.
    int decimalExponent = ((binaryExponent - 1) * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = digits - 1 - decimalExponent;
        if (scale < 0 || scale > maxScale) {
            return false;
        }
        const Wide scaled = static_cast<Wide>(mantissa) * wideTenToThe(scale);
        Wide quotient = scaled >> shift;
        if (quotient < lowest) {
            --decimalExponent;
            continue;
        }
        if (quotient >= highest) {
            ++decimalExponent;
            continue;
        }
        const Wide remainder = scaled - (quotient << shift);
        const Wide half = static_cast<Wide>(1) << (shift - 1);
        if (remainder > half || (remainder == half && (quotient & 1) != 0)) {
            ++quotient;
        }
        result = static_cast<double>(static_cast<uint64_t>(quotient)) / exactPowersOfTen[scale];
        result = value < 0.0 ? -result : result;
        return true;
    }
    return false;
}

} // namespace

// The occlusion test rounds tens of thousands of values a frame; the exact
// integer route gives the text's result bit for bit at a small part of its
// cost, and the text remains for everything outside that route's range.
double roundToDigits(double value, int digits) {
    double result = 0.0;
    if (roundExactly(value, digits, result)) {
        return result;
    }
    return roundThroughText(value, digits);
}
