// The projection's sine and cosine against the true values, rounded to the
// nearest double (sine_cases.txt, worked out with exact arithmetic by
// make-sine-cases.py), bit for bit: whole degrees, tilts, neighbours of
// multiples of pi/2 and magnitudes from the smallest double to the largest.
#include "viewer/render/sine_cosine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

uint64_t bitsOf(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST(SineCosine, NearestDoublesOfTheTrueValues) {
    std::ifstream cases(GLYPHIX_SOURCE_DIR "/tests/viewer/render/sine_cases.txt");
    ASSERT_TRUE(cases) << "sine_cases.txt";
    int read = 0;
    for (std::string line; std::getline(cases, line); ++read) {
        std::istringstream fields(line);
        std::string x, sine, cosine;
        fields >> x >> sine >> cosine;
        const double angle = std::strtod(x.c_str(), nullptr);
        const SineCosine result = sineCosineOf(angle);
        ASSERT_EQ(bitsOf(result.sine), bitsOf(std::strtod(sine.c_str(), nullptr)))
            << "sine of " << x << ": " << std::hexfloat << result.sine;
        ASSERT_EQ(bitsOf(result.cosine), bitsOf(std::strtod(cosine.c_str(), nullptr)))
            << "cosine of " << x << ": " << std::hexfloat << result.cosine;
    }
    EXPECT_GT(read, 2000) << "the file was cut short";
}

TEST(SineCosine, NoValueForInfiniteOrUndefinedAngles) {
    for (double angle : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        const SineCosine result = sineCosineOf(angle);
        EXPECT_TRUE(std::isnan(result.sine)) << angle;
        EXPECT_TRUE(std::isnan(result.cosine)) << angle;
    }
}

} // namespace
