/*
 * Converts between UTF-16 bytes of either order and UTF-8. One direction reads 16-bit units, joins
 * surrogate pairs and appends each code point with appendUtf8; the other decodes a code point at a
 * time and splits those from 0x10000 up into a pair. Neither direction fails: lone surrogates pass
 * through, and malformed UTF-8 is replaced.
 */
#include "platform/text/utf16.h"

#include "platform/text/utf8.h"

#include <cstdint>

namespace {

uint32_t unitAt(std::string_view bytes, size_t at, ByteOrder order) {
    auto first = static_cast<unsigned char>(bytes[at]);
    auto second = static_cast<unsigned char>(bytes[at + 1]);
    return order == ByteOrder::LittleEndian ? first | (second << 8u) : (first << 8u) | second;
}

void appendUnit(std::string& out, uint32_t unit, ByteOrder order) {
    auto low = static_cast<char>(unit & 0xFF);
    auto high = static_cast<char>(unit >> 8);
    if (order == ByteOrder::LittleEndian) {
        out.push_back(low);
        out.push_back(high);
    } else {
        out.push_back(high);
        out.push_back(low);
    }
}

bool isHighSurrogate(uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The code point of the sequence at `at` and its length; lone surrogates in
// their three-byte form are accepted. Length 0 for a byte that begins no
// sequence.
uint32_t decodeUtf8(std::string_view text, size_t at, size_t& length) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    unsigned char lead = byte(0);
    length = 0;
    size_t need = lead < 0x80   ? 1
                  : lead < 0xC2 ? 0
                  : lead < 0xE0 ? 2
                  : lead < 0xF0 ? 3
                  : lead < 0xF5 ? 4
                                : 0;
    if (need == 0 || at + need > text.size())
        return 0;
    // The mask keeps the lead byte's value bits: 0x1F, 0x0F or 0x07 for two, three or four bytes.
    // E3 81 82 gives 3, then 0xC1, then 0x3042.
    uint32_t code = need == 1 ? lead : lead & (0x7F >> need);
    for (size_t i = 1; i < need; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms and values beyond U+10FFFF.
    if ((need == 3 && code < 0x800) || (need == 4 && (code < 0x10000 || code > 0x10FFFF)))
        return 0;
    length = need;
    return code;
}

} // namespace

std::string utf16ToUtf8(std::string_view bytes, ByteOrder order) {
    std::string out;
    out.reserve(bytes.size());
    // Halving drops an odd last byte.
    size_t units = bytes.size() / 2;
    for (size_t i = 0; i < units; ++i) {
        uint32_t unit = unitAt(bytes, 2 * i, order);
        // A high surrogate at the end, or before anything but a low one, is written alone; the
        // unit after it is then examined in its own right.
        if (isHighSurrogate(unit) && i + 1 < units) {
            uint32_t next = unitAt(bytes, 2 * i + 2, order);
            if (isLowSurrogate(next)) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
                ++i;
                continue;
            }
        }
        appendUtf8(out, unit);
    }
    return out;
}

std::string utf8ToUtf16(std::string_view utf8, ByteOrder order) {
    std::string out;
    out.reserve(utf8.size() * 2);
    for (size_t at = 0; at < utf8.size();) {
        size_t length;
        uint32_t code = decodeUtf8(utf8, at, length);
        if (length == 0) {
            // Only one byte is skipped, so a cut-off sequence such as E3 81 becomes two U+FFFD.
            appendUnit(out, 0xFFFD, order);
            ++at;
            continue;
        }
        at += length;
        // 0x1F600 leaves 0xF600 after the subtraction: the upper bits 0x3D make D83D, the lower
        // ten 0x200 make DE00.
        if (code >= 0x10000) {
            appendUnit(out, 0xD800 + ((code - 0x10000) >> 10), order);
            appendUnit(out, 0xDC00 + ((code - 0x10000) & 0x3FF), order);
        } else {
            appendUnit(out, code, order);
        }
    }
    return out;
}
