// The number reading of GetPrivateProfileIntA.
#pragma once

#include <cstdint>
#include <string_view>

namespace profile {

// An optional sign and decimal digits, taken modulo 2^32 and stopping at the
// first other character, so "4294967292" and "-4" are the same value; text
// that does not begin with a sign and a digit reads as 0.
uint32_t parseProfileInt(std::string_view value);

} // namespace profile
