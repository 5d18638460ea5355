// The number reading of GetPrivateProfileIntA.
#pragma once

#include <cstdint>
#include <string_view>

namespace profile {

// As in Windows: the value is read as a text of at most kIntTextLimit bytes
// (a longer value is cut there), then after any blanks an optional sign and
// either "0x" and hexadecimal digits or decimal digits, taken modulo 2^32 and
// stopping at the first other character; so "4294967292" and "-4" are the
// same value, "0x10" is 16, and a text without digits reads as 0.
inline constexpr size_t kIntTextLimit = 29;
uint32_t parseProfileInt(std::string_view value);

} // namespace profile
