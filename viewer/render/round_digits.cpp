#include "viewer/render/round_digits.h"

#include <cstdio>
#include <cstdlib>

double roundToDigits(double value, int digits) {
    // 17 significant digits, a sign, a point, "e-308" and the zero fit easily.
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return std::strtod(text, nullptr);
}
