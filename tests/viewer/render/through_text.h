// The plain definition that rounded values are checked against: `value`
// written with `digits` significant digits by the general conversion and
// read back, with nothing cached or shortened.
#pragma once

#include <cstdio>
#include <cstdlib>

inline double throughText(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return std::strtod(text, nullptr);
}
