/*
 * Decodes UTF-8 into code points and encodes single ones, putting U+FFFD for what is malformed or
 * has no valid form.
 */
#include "platform/text/utf8.h"

#include "platform/text/cp932_convert.h"

std::u32string charactersOfUtf8(std::string_view utf8) {
    std::u32string out;
    for (size_t at = 0; at < utf8.size();) {
        size_t length = cp932::sequenceLength(utf8, at);
        if (length == 0) {
            out += U'\uFFFD';
            ++at;
            continue;
        }
        auto lead = static_cast<unsigned char>(utf8[at]);
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[at + k]) & 0x3F);
        }
        out += c;
        at += length;
    }
    return out;
}

std::string utf8OfCharacter(char32_t c) {
    // Replaced beforehand, since appendUtf8 checks nothing and would write a surrogate as three
    // bytes.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        c = 0xFFFD;
    }
    std::string out;
    appendUtf8(out, c);
    return out;
}
