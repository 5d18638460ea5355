#include "platform/profile/ini_text.h"

#include <algorithm>
#include <cstring>

namespace profile {

namespace {

char foldCase(char c) {
    return static_cast<unsigned char>(c - 'A') < 26 ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isCp932LeadByte(char c) {
    auto byte = static_cast<unsigned char>(c);
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

} // namespace

size_t characterLength(std::string_view text, size_t at, Charset charset) {
    return charset == Charset::Cp932 && isCp932LeadByte(text[at]) && at + 1 < text.size() ? 2 : 1;
}

size_t findCharacter(std::string_view text, char c, Charset charset) {
    if (charset == Charset::Utf8)
        return text.find(c);
    for (size_t at = 0; at < text.size(); at += characterLength(text, at, charset)) {
        if (text[at] == c)
            return at;
    }
    return std::string_view::npos;
}

bool endsInsideCharacter(std::string_view text) {
    size_t at = 0;
    while (at + 1 < text.size())
        at += characterLength(text, at, Charset::Cp932);
    return at + 1 == text.size() && isCp932LeadByte(text[at]);
}

std::string_view trimBlanks(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::string_view upToNul(std::string_view text) {
    if (text.empty())
        return text; // its data may be null, which memchr must not get
    const void* nul = std::memchr(text.data(), '\0', text.size());
    if (nul == nullptr)
        return text;
    return text.substr(0, static_cast<size_t>(static_cast<const char*>(nul) - text.data()));
}

namespace {

constexpr uint64_t kEveryByte = 0x0101010101010101ull;

// Eight bytes of ASCII text with the letters folded to lower case: a byte
// between "A" and "Z" gets the 0x20 bit. (No byte reaches 0x80, so the sums
// carry into no other byte.)
uint64_t foldedAsciiWord(uint64_t word) {
    uint64_t fromA = word + (0x80 - 'A') * kEveryByte;
    uint64_t pastZ = word + (0x80 - 'Z' - 1) * kEveryByte;
    uint64_t upper = fromA & ~pastZ & (0x80 * kEveryByte);
    return word | (upper >> 2);
}

uint64_t mixWord(uint64_t hash, uint64_t word) {
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
    return hash ^ (hash >> 32);
}

// The hash of a name of ASCII characters, eight bytes at a time; false for
// a name with a byte above 127.
bool asciiNameHash(std::string_view name, uint32_t& out) {
    constexpr uint64_t kHighBits = 0x80 * kEveryByte;
    const char* bytes = name.data();
    uint64_t hash = name.size() * 0x9E3779B97F4A7C15ull;
    size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        if (word & kHighBits)
            return false;
        hash = mixWord(hash, foldedAsciiWord(word));
    }
    if (at < name.size()) {
        uint64_t word = 0;
        for (size_t i = 0; at + i < name.size(); ++i)
            word |= uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
        if (word & kHighBits)
            return false;
        hash = mixWord(hash, foldedAsciiWord(word));
    }
    out = static_cast<uint32_t>(hash);
    return true;
}

} // namespace

uint32_t nameHash(std::string_view name, Charset charset) {
    // Names of ASCII characters, the usual ones, are hashed eight bytes at a
    // time. No other name equals one of them (folding changes no byte above
    // 127), so the others may hash differently: FNV-1a over the bytes, the
    // first byte of each character case-folded (no second byte is changed).
    uint32_t hash;
    if (asciiNameHash(name, hash))
        return hash;
    hash = 2166136261u;
    bool cp932 = charset == Charset::Cp932;
    for (size_t at = 0; at < name.size(); ++at) {
        char c = name[at];
        hash = (hash ^ static_cast<unsigned char>(foldCase(c))) * 16777619u;
        if (cp932 && isCp932LeadByte(c) && at + 1 < name.size()) {
            ++at;
            hash = (hash ^ static_cast<unsigned char>(name[at])) * 16777619u;
        }
    }
    return hash;
}

bool namesEqual(std::string_view a, std::string_view b, Charset charset) {
    if (a.size() != b.size())
        return false;
    if (a == b)
        return true; // the usual case: the name as the file spells it
    for (size_t at = 0; at < a.size();) {
        size_t length = characterLength(a, at, charset);
        if (foldCase(a[at]) != foldCase(b[at]))
            return false;
        if (length == 2 && a[at + 1] != b[at + 1])
            return false;
        at += length;
    }
    return true;
}

IniLine classifyLine(std::string_view line, Charset charset) {
    std::string_view text = trimBlanks(line);
    if (text.empty() || text.front() == ';')
        return {LineKind::Other, {}, {}};
    if (text.front() == '[') {
        size_t close = std::string_view::npos;
        for (size_t at = 1; at < text.size(); at += characterLength(text, at, charset)) {
            if (text[at] == ']')
                close = at;
        }
        if (close == std::string_view::npos)
            return {LineKind::Other, {}, {}};
        return {LineKind::Section, trimBlanks(text.substr(1, close - 1)), {}};
    }
    size_t equals = text.find('='); // never the second byte of a character
    if (equals == std::string_view::npos)
        return {LineKind::BareKey, text, {}};
    return {LineKind::Key, trimBlanks(text.substr(0, equals)),
            unquote(trimBlanks(text.substr(equals + 1)))};
}

size_t endOfLineText(std::string_view text, size_t offset) {
    // Searched with memchr in windows, so that a text with only one kind of
    // line break does not make every line scan to the end for the other.
    constexpr size_t kWindow = 256;
    const char* bytes = text.data();
    for (size_t at = offset; at < text.size(); at += kWindow) {
        size_t length = std::min(kWindow, text.size() - at);
        const void* lf = std::memchr(bytes + at, '\n', length);
        size_t beforeLf =
            lf != nullptr ? static_cast<size_t>(static_cast<const char*>(lf) - bytes) - at : length;
        const void* cr = std::memchr(bytes + at, '\r', beforeLf);
        if (cr != nullptr)
            return static_cast<size_t>(static_cast<const char*>(cr) - bytes);
        if (lf != nullptr)
            return at + beforeLf;
    }
    return text.size();
}

size_t pastLineBreak(std::string_view text, size_t at) {
    if (at == text.size())
        return at;
    if (text[at] == '\n')
        return at + 1;
    // A CR, maybe followed by LF or by CR LF.
    if (text.substr(at, 3) == "\r\r\n")
        return at + 3;
    if (text.substr(at, 2) == "\r\n")
        return at + 2;
    return at + 1;
}

size_t endOfLine(std::string_view text, size_t offset) {
    return pastLineBreak(text, endOfLineText(text, offset));
}

} // namespace profile
