// The angle is brought into [-pi/4, pi/4] by an exact multiple of pi/2
// (its quarter turns), worked out with the integer digits of 2/pi, and the
// two series are summed there in double-double arithmetic (a value as the
// unevaluated sum of two doubles, about 106 bits). Rounding that sum to a
// double gives the nearest double of the true value except where the true
// value lies within about 2^-100 of a midpoint between two doubles.
#include "viewer/render/sine_cosine.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// ------------------------------------------------------ double-double values

struct DoubleDouble {
    double hi; // the value rounded to a double
    double lo; // what remains, at most half a unit of hi's last place
};

// The exact sum of two doubles, |a| >= |b|.
DoubleDouble quickTwoSum(double a, double b) {
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

// The exact sum of two doubles of any size.
DoubleDouble twoSum(double a, double b) {
    const double sum = a + b;
    const double bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// Splits a double into two halves of at most 26 significant bits, whose
// products are exact.
void split(double a, double& high, double& low) {
    const double scaled = 134217729.0 * a; // 2^27 + 1
    high = scaled - (scaled - a);
    low = a - high;
}

// The exact product of two doubles (Dekker's method, without a fused
// multiply-add, which not every system rounds alike).
DoubleDouble twoProduct(double a, double b) {
    const double product = a * b;
    double aHigh, aLow, bHigh, bLow;
    split(a, aHigh, aLow);
    split(b, bHigh, bLow);
    const double error = ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
    return {product, error};
}

DoubleDouble add(DoubleDouble a, DoubleDouble b) {
    DoubleDouble high = twoSum(a.hi, b.hi);
    const DoubleDouble low = twoSum(a.lo, b.lo);
    high.lo += low.hi;
    high = quickTwoSum(high.hi, high.lo);
    high.lo += low.lo;
    return quickTwoSum(high.hi, high.lo);
}

DoubleDouble multiply(DoubleDouble a, DoubleDouble b) {
    DoubleDouble product = twoProduct(a.hi, b.hi);
    product.lo += a.hi * b.lo + a.lo * b.hi;
    return quickTwoSum(product.hi, product.lo);
}

DoubleDouble negated(DoubleDouble a) {
    return {-a.hi, -a.lo};
}

// ------------------------------------------------------------------ series

constexpr DoubleDouble halfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// (-1)^k / (2k + 1)! and (-1)^k / (2k)!, k = 0 to 14: on [-pi/4, pi/4] the
// next terms lie below 2^-110 of the sums.
constexpr int seriesTerms = 15;
constexpr DoubleDouble sineTerms[seriesTerms] = {
    {0x1.0000000000000p+0, 0.0},
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57},
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73},
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {-0x1.ae64567f544e4p-26, 0x1.c062e06d1f209p-80},
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},
    {-0x1.ae7f3e733b81fp-41, -0x1.1d8656b0ee8cbp-97},
    {0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103},
    {-0x1.2f49b46814157p-57, -0x1.2650f61dbdcb4p-112},
    {0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120},
    {-0x1.761b41316381ap-75, 0x1.3423c7d91404fp-130},
    {0x1.3f3ccdd165fa9p-84, -0x1.58ddadf344487p-139},
    {-0x1.d1ab1c2dccea3p-94, -0x1.054d0c78aea14p-149},
    {0x1.259f98b4358adp-103, 0x1.eaf8c39dd9bc5p-157},
};
constexpr DoubleDouble cosineTerms[seriesTerms] = {
    {0x1.0000000000000p+0, 0.0},
    {-0x1.0000000000000p-1, 0.0},
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {-0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76},
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},
    {-0x1.93974a8c07c9dp-37, -0x1.05d6f8a2efd1fp-92},
    {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101},
    {-0x1.6827863b97d97p-53, -0x1.eec01221a8b0bp-107},
    {0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120},
    {-0x1.0ce396db7f853p-70, 0x1.aebcdbd20331cp-124},
    {0x1.f2cf01972f578p-80, -0x1.9ada5fcc1ab14p-135},
    {-0x1.88e85fc6a4e5ap-89, 0x1.71c37ebd16540p-143},
    {0x1.0a18a2635085dp-98, 0x1.b9e2e28e1aa54p-153},
};

// The terms from k = 9 on stay below 2^-58 of the sum, so that a double
// holds their part to 2^-110; the earlier ones are summed in double-double.
constexpr int doubleDoubleTerms = 9;

DoubleDouble seriesAt(const DoubleDouble (&terms)[seriesTerms], DoubleDouble square) {
    double tail = terms[seriesTerms - 1].hi;
    for (int k = seriesTerms - 2; k >= doubleDoubleTerms; --k) {
        tail = tail * square.hi + terms[k].hi;
    }
    DoubleDouble sum = {tail, 0.0};
    for (int k = doubleDoubleTerms - 1; k >= 0; --k) {
        sum = add(multiply(sum, square), terms[k]);
    }
    return sum;
}

// ------------------------------------------------------- quarter turns

// The first 1248 bits of the fraction of 2/pi (0.A2F9836E...), most
// significant first: enough for the largest double's quarter turns with 256
// bits to spare.
constexpr int twoOverPiWords = 39;
constexpr uint32_t twoOverPi[twoOverPiWords] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041, 0xFE5163AB, 0xDEBBC561,
    0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C, 0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484,
    0xE99C7026, 0xB45F7E41, 0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D, 0x7527BAC7, 0xEBE5F17B,
    0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08, 0x56033046, 0xFC7B6BAB, 0xF0CFBC20,
};

// 32 bits of 2/pi from its fraction bit `first` on (bit 1 is the first
// after the point); zeros beyond the table.
uint32_t twoOverPiBits(int first) {
    auto word = [](int index) { return index < twoOverPiWords ? twoOverPi[index] : 0u; };
    const int index = (first - 1) / 32;
    const int shift = (first - 1) % 32;
    if (shift == 0) {
        return word(index);
    }
    return (word(index) << shift) | (word(index + 1) >> (32 - shift));
}

// A number of 320 bits in ten 32-bit limbs, the least significant first.
constexpr int limbs = 10;
struct Wide {
    uint32_t limb[limbs] = {};

    int bit(int position) const { return (limb[position / 32] >> (position % 32)) & 1; }
    // The 53 bits from `lowest` up (bits below 0 count as 0), as an integer.
    uint64_t bits53(int lowest) const {
        uint64_t value = 0;
        for (int i = limbs - 1; i >= 0; --i) {
            const int shift = 32 * i - lowest; // where limb i lands in the value
            if (shift >= 53 || shift <= -32) {
                continue;
            }
            value |= shift >= 0 ? static_cast<uint64_t>(limb[i]) << shift : limb[i] >> -shift;
        }
        return value & ((uint64_t{1} << 53) - 1);
    }
    int highestBit() const {
        for (int i = limbs - 1; i >= 0; --i) {
            if (limb[i] != 0) {
                return 32 * i + 31 - std::countl_zero(limb[i]);
            }
        }
        return -1;
    }
    // Keeps the bits below `position` only.
    void keepBelow(int position) {
        for (int i = position / 32; i < limbs; ++i) {
            const int kept = position - 32 * i; // 0 to 31 in the first limb, below 0 after
            limb[i] &= kept > 0 ? (1u << kept) - 1 : 0u;
        }
    }
};

// The angle as the number of quarter turns nearest to it and what is left
// over, |rest| <= pi/4. The angle is m x 2^e with m an integer of 53 bits;
// m x 2^e x 2/pi modulo 4 needs only the 256 bits of 2/pi from bit e - 1 on,
// as the earlier ones give multiples of 4.
struct QuarterTurns {
    int turns; // 0 to 3
    DoubleDouble rest;
};

QuarterTurns quarterTurnsOf(uint64_t mantissa, int exponent) {
    constexpr int windowWords = 8;
    const int first = exponent - 1 > 1 ? exponent - 1 : 1;
    uint32_t window[windowWords]; // the least significant first
    for (int i = 0; i < windowWords; ++i) {
        window[windowWords - 1 - i] = twoOverPiBits(first + 32 * i);
    }
    // product = m x window; its lowest `point` bits are the fraction.
    const uint32_t m[2] = {static_cast<uint32_t>(mantissa), static_cast<uint32_t>(mantissa >> 32)};
    Wide product;
    for (int i = 0; i < 2; ++i) {
        uint64_t carry = 0;
        for (int j = 0; j < windowWords; ++j) {
            const uint64_t sum =
                static_cast<uint64_t>(m[i]) * window[j] + product.limb[i + j] + carry;
            product.limb[i + j] = static_cast<uint32_t>(sum);
            carry = sum >> 32;
        }
        product.limb[i + windowWords] += static_cast<uint32_t>(carry);
    }
    const int point = first + 32 * windowWords - 1 - exponent;
    int turns = product.bit(point) + 2 * product.bit(point + 1);
    // The fraction alone; from one half up it counts as a turn less its
    // distance to the next whole turn.
    Wide fraction = product;
    fraction.keepBelow(point);
    const bool roundsUp = product.bit(point - 1) != 0;
    if (roundsUp) {
        turns = (turns + 1) % 4;
        // 2^point - fraction, in two's complement within the point bits.
        uint64_t borrow = 0;
        for (int i = 0; i < limbs; ++i) {
            const uint64_t difference = 0 - static_cast<uint64_t>(fraction.limb[i]) - borrow;
            fraction.limb[i] = static_cast<uint32_t>(difference);
            borrow = (difference >> 32) & 1;
        }
        fraction.keepBelow(point);
    }
    const int highest = fraction.highestBit();
    if (highest < 0) {
        return {turns, {0.0, 0.0}};
    }
    // The leading 106 bits of the fraction, exactly, as two doubles.
    const double high =
        std::ldexp(static_cast<double>(fraction.bits53(highest - 52)), highest - 52 - point);
    const double low =
        std::ldexp(static_cast<double>(fraction.bits53(highest - 105)), highest - 105 - point);
    DoubleDouble rest = multiply(quickTwoSum(high, low), halfPi);
    return {turns, roundsUp ? negated(rest) : rest};
}

} // namespace

SineCosine sineCosineOf(double radians) {
    if (!std::isfinite(radians)) {
        return {radians - radians, radians - radians};
    }
    if (radians == 0.0) {
        return {radians, 1.0}; // the sine keeps the zero's sign
    }
    const double magnitude = std::fabs(radians);
    QuarterTurns reduced{0, {magnitude, 0.0}};
    if (magnitude > 0x1.921fb54442d18p-1) { // pi/4
        uint64_t bits = 0;
        std::memcpy(&bits, &magnitude, sizeof bits);
        const int biased = static_cast<int>(bits >> 52);
        const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
        reduced = quarterTurnsOf(mantissa, biased - 1075);
    }
    const DoubleDouble square = multiply(reduced.rest, reduced.rest);
    const DoubleDouble sine = multiply(seriesAt(sineTerms, square), reduced.rest);
    const DoubleDouble cosine = seriesAt(cosineTerms, square);
    SineCosine result{};
    switch (reduced.turns) {
    case 0:
        result = {sine.hi, cosine.hi};
        break;
    case 1:
        result = {cosine.hi, -sine.hi};
        break;
    case 2:
        result = {-sine.hi, -cosine.hi};
        break;
    default:
        result = {-cosine.hi, sine.hi};
        break;
    }
    if (radians < 0.0) {
        result.sine = -result.sine;
    }
    return result;
}
