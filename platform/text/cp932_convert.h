// The conversions behind cp932.h, between code page 932 and UTF-8: by
// glibc's iconv here (cp932_iconv.cpp), by the system's own code page 932
// on Windows (cp932_windows.cpp).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cp932 {

enum class Direction { Cp932ToUtf8, Utf8ToCp932 };

// What a conversion does with a sequence that the target cannot hold.
enum class OnFailure {
    GiveUp,
    ReplaceByte,   // U+FFFD for one byte of the source, then go on
    QuestionMarks, // "?" for each UTF-16 unit of the UTF-8 character, then go on
};

inline constexpr char replacementCharacter[] = "\xEF\xBF\xBD"; // U+FFFD

// For the sequence at `at` of `in` that the target cannot hold: appends what
// `onFailure` puts for it and returns how many bytes of `in` it skips, or 0
// when the conversion gives up (`out` emptied).
size_t handleFailure(OnFailure onFailure, std::string_view in, size_t at, std::string& out);

// One conversion; false (and `out` emptied) when it gave up.
bool convert(Direction direction, std::string_view in, std::string& out, OnFailure onFailure);

// The length of the well-formed UTF-8 sequence at `at`, or 0.
size_t sequenceLength(std::string_view bytes, size_t at);

// The UTF-16 units of the UTF-8 character at `at` (2 beyond U+FFFF).
inline size_t utf16UnitsAt(std::string_view utf8, size_t at) {
    return sequenceLength(utf8, at) == 4 ? 2 : 1;
}

} // namespace cp932
