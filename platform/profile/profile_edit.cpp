#include "platform/profile/profile_edit.h"

#include "platform/profile/ini_text.h"

#include <utility>
#include <vector>

namespace profile {

std::string_view lineEndStyle(std::string_view text) {
    size_t at = endOfLineText(text, 0);
    if (at == text.size())
        return "\r\n";
    return text.substr(at, endOfLine(text, 0) - at);
}

namespace {

using Ranges = std::vector<std::pair<size_t, size_t>>;

// Removes the byte ranges [begin, end) of `cuts` (in text order, not
// overlapping).
std::string withoutRanges(std::string_view text, const Ranges& cuts) {
    std::string out;
    out.reserve(text.size());
    size_t kept = 0;
    for (auto [begin, end] : cuts) {
        out.append(text.substr(kept, begin - kept));
        kept = end;
    }
    out.append(text.substr(kept));
    return out;
}

// Every section of that name goes, not only the first, so that no later
// duplicate takes its place for a reader.
bool deleteSection(std::string_view text, const IniIndex& index, std::string_view name,
                   std::string& out) {
    Ranges cuts;
    for (const IniSection& section : index.sections()) {
        if (namesEqual(index.nameOf(section), name, index.charset()))
            cuts.emplace_back(section.headerOffset, section.endOffset);
    }
    if (cuts.empty())
        return false;
    out = withoutRanges(text, cuts);
    return true;
}

// Every line of that key in the section goes, so that no later duplicate
// becomes visible.
bool deleteKey(std::string_view text, const IniIndex& index, const IniSection& section,
               std::string_view name, std::string& out) {
    Ranges cuts;
    const IniKey* keys = index.keysOf(section);
    for (uint32_t i = 0; i < section.keyCount; ++i) {
        if (namesEqual(index.nameOf(keys[i]), name, index.charset()))
            cuts.emplace_back(keys[i].lineOffset, endOfLine(text, keys[i].lineOffset));
    }
    if (cuts.empty())
        return false;
    out = withoutRanges(text, cuts);
    return true;
}

// The old value is the text after the "=" without its surrounding blanks
// (and with its quotes, if any); everything around it (the key as written,
// the blanks, the line end) stays. As in Windows, a line that holds only the
// key's name is the key, and the value goes there.
bool replaceValue(std::string_view text, const IniKey& key, std::string_view value,
                  std::string& out) {
    size_t end = endOfLineText(text, key.lineOffset);
    if (!key.hasValue) {
        // A line holding only the name gets its "=" and the value.
        while (end > key.lineOffset && isBlank(text[end - 1]))
            --end;
        out.assign(text.substr(0, end));
        out.append("=");
        out.append(value);
        out.append(text.substr(end));
        return true;
    }
    size_t begin = text.find('=', key.nameOffset + key.nameLength) + 1;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    while (begin < end && isBlank(text[begin]))
        ++begin;
    if (text.substr(begin, end - begin) == value)
        return false;
    out.reserve(text.size() + value.size());
    out.assign(text.substr(0, begin));
    out.append(value);
    out.append(text.substr(end));
    return true;
}

void appendLine(std::string& out, std::string_view a, std::string_view b, std::string_view c,
                std::string_view eol) {
    out.append(a);
    out.append(b);
    out.append(c);
    out.append(eol);
}

// A new key goes right after the last key line of its section (or its
// header), so that blank lines and comments that lead into the next section
// stay with it.
void insertKey(std::string_view text, const IniIndex& index, const IniSection& section,
               std::string_view key, std::string_view value, std::string& out) {
    size_t after = section.keyCount > 0 ? index.keysOf(section)[section.keyCount - 1].lineOffset
                                        : section.headerOffset;
    size_t at = endOfLine(text, after);
    std::string_view eol = lineEndStyle(text);
    out.reserve(text.size() + key.size() + value.size() + 4);
    out.assign(text.substr(0, at));
    if (at == text.size() && at > 0 && !isLineBreak(text[at - 1]))
        out.append(eol);
    appendLine(out, key, "=", value, eol);
    out.append(text.substr(at));
}

void appendSection(std::string_view text, std::string_view section, std::string_view key,
                   std::string_view value, std::string& out) {
    std::string_view eol = lineEndStyle(text);
    out.assign(text);
    if (!text.empty() && !isLineBreak(text.back()))
        out.append(eol);
    appendLine(out, "[", section, "]", eol);
    appendLine(out, key, "=", value, eol);
}

} // namespace

bool applyProfileChange(std::string_view text, const IniIndex& index, const ProfileChange& change,
                        std::string& out) {
    std::string_view sectionName = trimBlanks(change.section);
    if (!change.key)
        return deleteSection(text, index, sectionName, out);
    std::string_view keyName = trimBlanks(*change.key);
    const IniSection* section = index.findSection(sectionName);
    if (!change.value) {
        return section != nullptr && deleteKey(text, index, *section, keyName, out);
    }
    if (section == nullptr) {
        appendSection(text, sectionName, keyName, *change.value, out);
        return true;
    }
    if (const IniKey* key = index.findKey(*section, keyName))
        return replaceValue(text, *key, *change.value, out);
    insertKey(text, index, *section, keyName, *change.value, out);
    return true;
}

} // namespace profile
