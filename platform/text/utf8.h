// The characters of UTF-8 text, and back.
#pragma once

#include <string>
#include <string_view>

// The characters of UTF-8 text; a byte that begins no well-formed sequence
// is U+FFFD.
std::u32string charactersOfUtf8(std::string_view utf8);

// The UTF-8 form of a character (U+FFFD for one that has none).
std::string utf8OfCharacter(char32_t character);

// Appends the UTF-8 form of `code` (at most U+10FFFF): the one to four bytes
// of its value, a surrogate's in three bytes as well (as WTF-8 keeps one).
// Inline, so that the UTF-16 conversions need no other source: the resource
// script tool builds them alone.
inline void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}
