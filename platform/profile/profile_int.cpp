/*
 * Reads a profile value as a 32-bit number in one left-to-right pass over blanks, sign, prefix and
 * digits, reporting no errors.
 */
#include "platform/profile/profile_int.h"

#include "platform/profile/ini_text.h"

namespace profile {

namespace {

int digitValue(char c, uint32_t base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // A digit too large for the base counts as no digit, so in base 10 "12ab" stops at the "a" and
    // reads as 12.
    return value >= 0 && static_cast<uint32_t>(value) < base ? value : -1;
}

} // namespace

uint32_t parseProfileInt(std::string_view value) {
    // Cut before the blanks are skipped, so leading blanks use up part of the limit.
    value = value.substr(0, kIntTextLimit);
    size_t i = 0;
    while (i < value.size() && isBlank(value[i]))
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) {
        negative = value[i] == '-';
        ++i;
    }
    // Only a lower-case "x" makes a hexadecimal number, as in Windows.
    uint32_t base = 10;
    if (value.substr(i, 2) == "0x") {
        base = 16;
        i += 2;
    }
    // Unsigned arithmetic wraps modulo 2^32 by definition: no overflow.
    uint32_t magnitude = 0;
    for (int digit; i < value.size() && (digit = digitValue(value[i], base)) >= 0; ++i)
        magnitude = magnitude * base + static_cast<uint32_t>(digit);
    return negative ? 0u - magnitude : magnitude;
}

} // namespace profile
