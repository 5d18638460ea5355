#include "platform/text/cp932.h"

#include <cerrno>
#include <iconv.h>

namespace {

constexpr char replacementCharacter[] = "\xEF\xBF\xBD"; // U+FFFD

// One conversion with glibc's iconv. On a sequence the source code page
// does not hold, `replace` decides: emit U+FFFD for one byte and go on, or
// give up.
bool convert(const char* to, const char* from, std::string_view in, std::string& out,
             bool replace) {
    out.clear();
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    char buffer[256];
    auto* next = const_cast<char*>(in.data());
    size_t left = in.size();
    bool ok = true;
    while (left > 0) {
        char* written = buffer;
        size_t room = sizeof buffer;
        size_t result = iconv(converter, &next, &left, &written, &room);
        out.append(buffer, static_cast<size_t>(written - buffer));
        if (result != static_cast<size_t>(-1) || errno == E2BIG) {
            continue;
        }
        // EILSEQ, or EINVAL for a lead byte at the very end.
        if (!replace) {
            ok = false;
            break;
        }
        out.append(replacementCharacter);
        ++next;
        --left;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(converter);
    if (!ok) {
        out.clear();
    }
    return ok;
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
    convert("UTF-8", "CP932", cp932, out, true);
    return out;
}

bool utf8ToCp932(std::string_view utf8, std::string& out) {
    if (!isWellFormedUtf8(utf8)) {
        out.clear();
        return false;
    }
    return convert("CP932", "UTF-8", utf8, out, false);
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
