// Text in code page 932 and in UTF-8. Shape names in the INI file are code
// page 932 bytes, as a Japanese Windows writes them; the user interface shows
// UTF-8. Both programs convert at that boundary through these calls (glibc's
// iconv "CP932"), and a name's limits count its code page 932 bytes.
#pragma once

#include <string>
#include <string_view>

// The UTF-8 form of code page 932 bytes. A byte that does not begin a
// character of the code page, or a lead byte without a valid trail byte,
// becomes U+FFFD, so any bytes can be shown; the rest of the text still
// converts.
std::string cp932ToUtf8(std::string_view cp932);

// The code page 932 bytes of UTF-8 text. False, with `out` emptied, when the
// text is not well-formed UTF-8 or holds a character that the code page has
// no form for.
bool utf8ToCp932(std::string_view utf8, std::string& out);

// The code page 932 bytes of UTF-8 text as Windows' A calls give a text that
// the code page cannot hold all of: each character without a form in it
// becomes "?", one for each of its UTF-16 units (so two beyond U+FFFF), and
// so does each byte that begins no well-formed sequence.
std::string utf8ToCp932Replacing(std::string_view utf8);

// Whether the bytes are well-formed UTF-8 (shortest forms, no surrogates,
// nothing above U+10FFFF).
bool isWellFormedUtf8(std::string_view bytes);
