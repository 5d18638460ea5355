#include "platform/profile/ini_text.h"

#include <cstring>

namespace profile {

namespace {

char foldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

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
    const void* nul = std::memchr(text.data(), '\0', text.size());
    if (nul == nullptr)
        return text;
    return text.substr(0, static_cast<size_t>(static_cast<const char*>(nul) - text.data()));
}

uint32_t nameHash(std::string_view name) {
    // FNV-1a over the case-folded bytes.
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(foldCase(c));
        hash *= 16777619u;
    }
    return hash;
}

bool namesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (foldCase(a[i]) != foldCase(b[i]))
            return false;
    }
    return true;
}

IniLine classifyLine(std::string_view line) {
    std::string_view text = trimBlanks(line);
    if (text.empty() || text.front() == ';')
        return {LineKind::Other, {}, {}};
    if (text.front() == '[') {
        std::string_view inner = text.substr(1);
        size_t close = inner.find(']');
        if (close != std::string_view::npos)
            inner = inner.substr(0, close);
        return {LineKind::Section, trimBlanks(inner), {}};
    }
    size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {LineKind::Other, {}, {}};
    return {LineKind::Key, trimBlanks(text.substr(0, equals)),
            unquote(trimBlanks(text.substr(equals + 1)))};
}

size_t endOfLine(std::string_view text, size_t offset) {
    const void* lf = std::memchr(text.data() + offset, '\n', text.size() - offset);
    if (lf == nullptr)
        return text.size();
    return static_cast<size_t>(static_cast<const char*>(lf) - text.data()) + 1;
}

} // namespace profile
