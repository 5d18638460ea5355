// The two-halves 128-bit integer of the exact rounding against the
// compiler's own 128-bit type: every operation on random operands of the
// sizes the rounding meets, and on values at the carries between the halves.

#include "viewer/render/wide_halves.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Builtin = unsigned __int128;

Builtin builtinOf(WideHalves value) {
    return (static_cast<Builtin>(value.high) << 64) | value.low;
}

WideHalves halvesOf(Builtin value) {
    return {static_cast<uint64_t>(value >> 64), static_cast<uint64_t>(value)};
}

void expectSame(WideHalves a, WideHalves b, int places) {
    const Builtin x = builtinOf(a), y = builtinOf(b);
    ASSERT_TRUE(builtinOf(a + b) == x + y);
    ASSERT_TRUE(builtinOf(a - b) == x - y);
    ASSERT_TRUE(builtinOf(a * b) == x * y);
    ASSERT_TRUE(builtinOf(a & b) == (x & y));
    ASSERT_TRUE(builtinOf(a << places) == x << places);
    ASSERT_TRUE(builtinOf(a >> places) == x >> places);
    ASSERT_EQ(a == b, x == y);
    ASSERT_EQ(a < b, x < y);
    ASSERT_EQ(a > b, x > y);
    ASSERT_EQ(a >= b, x >= y);
    WideHalves next = a;
    ASSERT_TRUE(builtinOf(++next) == x + 1);
    ASSERT_EQ(static_cast<uint64_t>(a), static_cast<uint64_t>(x));
}

TEST(WideHalves, AgreesWithTheBuiltInType) {
    std::mt19937_64 random(128);
    auto wide = [&random](int bits) {
        Builtin value = (static_cast<Builtin>(random()) << 64) | random();
        return halvesOf(bits >= 128 ? value : value & ((static_cast<Builtin>(1) << bits) - 1));
    };
    for (int i = 0; i < 200000; ++i) {
        const int places = static_cast<int>(random() % 128);
        // A mantissa times a power of ten, and full-width values that wrap.
        expectSame(wide(53), wide(77), places);
        expectSame(wide(1 + static_cast<int>(random() % 128)), wide(128), places);
    }
    const Builtin allOnes = ~static_cast<Builtin>(0);
    const Builtin edges[] = {0,       1,           UINT64_MAX, static_cast<Builtin>(UINT64_MAX) + 1,
                             allOnes, allOnes >> 1};
    for (Builtin a : edges) {
        for (Builtin b : edges) {
            for (int places : {0, 1, 63, 64, 65, 127}) {
                expectSame(halvesOf(a), halvesOf(b), places);
            }
        }
    }
}

} // namespace
