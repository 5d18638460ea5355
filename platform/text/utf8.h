// The characters of UTF-8 text, and back.
#pragma once

#include <string>
#include <string_view>

// The characters of UTF-8 text; a byte that begins no well-formed sequence
// is U+FFFD.
std::u32string charactersOfUtf8(std::string_view utf8);

// The UTF-8 form of a character (U+FFFD for one that has none).
std::string utf8OfCharacter(char32_t character);
