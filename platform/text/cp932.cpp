#include "platform/text/cp932.h"

#include <cerrno>
#include <iconv.h>

namespace {

constexpr char replacementCharacter[] = "\xEF\xBF\xBD"; // U+FFFD

enum class Direction { Cp932ToUtf8, Utf8ToCp932 };

// The converter for one direction, opened at its first use and kept for the
// thread: a profile read of a Unicode file converts a few short texts, and
// opening a converter costs more than converting them.
iconv_t converterFor(Direction direction) {
    struct Converter {
        iconv_t handle;
        explicit Converter(const char* to, const char* from) : handle(iconv_open(to, from)) {}
        ~Converter() {
            if (handle != reinterpret_cast<iconv_t>(-1)) {
                iconv_close(handle);
            }
        }
    };
    thread_local Converter toUtf8("UTF-8", "CP932");
    thread_local Converter toCp932("CP932", "UTF-8");
    iconv_t handle = direction == Direction::Cp932ToUtf8 ? toUtf8.handle : toCp932.handle;
    if (handle != reinterpret_cast<iconv_t>(-1)) {
        iconv(handle, nullptr, nullptr, nullptr, nullptr); // back to the initial state
    }
    return handle;
}

// What a conversion does with a sequence that the target cannot hold.
enum class OnFailure {
    GiveUp,
    ReplaceByte,   // U+FFFD for one byte of the source, then go on
    QuestionMarks, // "?" for each UTF-16 unit of the character, then go on
};

size_t sequenceLength(std::string_view bytes, size_t at);

// The UTF-16 units of the UTF-8 character at `at` (2 beyond U+FFFF).
size_t utf16UnitsAt(std::string_view utf8, size_t at) {
    return sequenceLength(utf8, at) == 4 ? 2 : 1;
}

// One conversion with glibc's iconv.
bool convert(Direction direction, std::string_view in, std::string& out, OnFailure onFailure) {
    out.clear();
    iconv_t converter = converterFor(direction);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    char buffer[256];
    auto* next = const_cast<char*>(in.data());
    size_t left = in.size();
    while (left > 0) {
        char* written = buffer;
        size_t room = sizeof buffer;
        size_t result = iconv(converter, &next, &left, &written, &room);
        out.append(buffer, static_cast<size_t>(written - buffer));
        if (result != static_cast<size_t>(-1) || errno == E2BIG) {
            continue;
        }
        // EILSEQ, or EINVAL for a sequence cut off at the very end.
        size_t skip = 1;
        switch (onFailure) {
        case OnFailure::GiveUp:
            out.clear();
            return false;
        case OnFailure::ReplaceByte:
            out.append(replacementCharacter);
            break;
        case OnFailure::QuestionMarks: {
            size_t at = static_cast<size_t>(next - in.data());
            size_t length = sequenceLength(in, at);
            skip = length == 0 ? 1 : length;
            out.append(utf16UnitsAt(in, at), '?');
            break;
        }
        }
        next += skip;
        left -= skip;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    return true;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at`, or 0.
size_t sequenceLength(std::string_view bytes, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    unsigned char lead = byte(0);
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

} // namespace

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
