/*
 * Checks UTF-8 sequences and converts text between code page 932 and UTF-8 through convert. Each
 * wrapper picks a direction and a failure policy. When convert meets a sequence it cannot map, it
 * calls handleFailure, whose return value says how many bytes to step over, 0 meaning stop.
 */
#include "platform/text/cp932.h"

#include "platform/text/cp932_convert.h"

using namespace cp932;

namespace cp932 {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

size_t sequenceLength(std::string_view bytes, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    // Read before the bounds check below, so `at` must lie inside the text.
    unsigned char lead = byte(0);
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only begin overlong two-byte
    // forms, so none of them is a lead byte.
    size_t length = lead < 0x80   ? 1
                    : lead < 0xC2 ? 0
                    : lead < 0xE0 ? 2
                    : lead < 0xF0 ? 3
                    : lead < 0xF5 ? 4
                                  : 0;
    if (length == 0 || at + length > bytes.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i))) {
            return 0;
        }
    }
    // Overlong three- and four-byte forms, surrogates, beyond U+10FFFF.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0) ||
        (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90)) {
        return 0;
    }
    return length;
}

size_t handleFailure(OnFailure onFailure, std::string_view in, size_t at, std::string& out) {
    switch (onFailure) {
    case OnFailure::GiveUp:
        out.clear();
        return 0;
    case OnFailure::ReplaceByte:
        out.append(replacementCharacter);
        return 1;
    case OnFailure::QuestionMarks: {
        size_t length = sequenceLength(in, at);
        out.append(utf16UnitsAt(in, at), '?');
        return length == 0 ? 1 : length;
    }
    }
    return 0;
}

} // namespace cp932

std::string cp932ToUtf8(std::string_view cp932) {
    std::string out;
    convert(Direction::Cp932ToUtf8, cp932, out, OnFailure::ReplaceByte);
    return out;
}

std::string utf8ToCp932Replacing(std::string_view utf8) {
    std::string out;
    convert(Direction::Utf8ToCp932, utf8, out, OnFailure::QuestionMarks);
    return out;
}

bool utf8ToCp932(std::string_view utf8, std::string& out) {
    if (!isWellFormedUtf8(utf8)) {
        out.clear();
        return false;
    }
    return convert(Direction::Utf8ToCp932, utf8, out, OnFailure::GiveUp);
}

bool isWellFormedUtf8(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
        size_t length = sequenceLength(bytes, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}
