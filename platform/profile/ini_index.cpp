#include "platform/profile/ini_index.h"

#include "platform/profile/ini_text.h"

namespace profile {

namespace {

uint32_t offsetIn(std::string_view text, std::string_view part) {
    return static_cast<uint32_t>(part.data() - text.data());
}

} // namespace

void IniIndex::build(std::string_view text, Charset charset) {
    text_ = text;
    charset_ = charset;
    sections_.clear();
    keys_.clear();
    IniSection* current = nullptr;
    size_t lineStart = 0;
    while (lineStart < text.size()) {
        size_t contentEnd = endOfLineText(text, lineStart);
        size_t next = endOfLine(text, lineStart);
        IniLine line = classifyLine(text.substr(lineStart, contentEnd - lineStart), charset);
        line.name = upToNul(line.name);
        if (line.kind == LineKind::Section) {
            if (current != nullptr)
                current->endOffset = static_cast<uint32_t>(lineStart);
            sections_.push_back({nameHash(line.name, charset), offsetIn(text, line.name),
                                 static_cast<uint32_t>(line.name.size()),
                                 static_cast<uint32_t>(lineStart), 0,
                                 static_cast<uint32_t>(keys_.size()), 0});
            current = &sections_.back();
        } else if (line.kind == LineKind::Key && current != nullptr) {
            keys_.push_back({nameHash(line.name, charset), static_cast<uint32_t>(lineStart),
                             offsetIn(text, line.name), static_cast<uint32_t>(line.name.size()),
                             offsetIn(text, line.value), static_cast<uint32_t>(line.value.size()),
                             true});
            ++current->keyCount;
        } else if (line.kind == LineKind::BareKey && current != nullptr && !line.name.empty()) {
            keys_.push_back({nameHash(line.name, charset), static_cast<uint32_t>(lineStart),
                             offsetIn(text, line.name), static_cast<uint32_t>(line.name.size()),
                             static_cast<uint32_t>(contentEnd), 0, false});
            ++current->keyCount;
        }
        lineStart = next;
    }
    if (current != nullptr)
        current->endOffset = static_cast<uint32_t>(text.size());
}

const IniSection* IniIndex::findSection(std::string_view name) const {
    name = trimBlanks(name);
    if (name.empty())
        return nullptr; // as in Windows, even when the file has a "[]" line
    uint32_t hash = nameHash(name, charset_);
    for (const IniSection& section : sections_) {
        if (section.hash == hash && namesEqual(nameOf(section), name, charset_))
            return &section;
    }
    return nullptr;
}

const IniKey* IniIndex::findKey(const IniSection& section, std::string_view name) const {
    name = trimBlanks(name);
    uint32_t hash = nameHash(name, charset_);
    const IniKey* keys = keysOf(section);
    for (uint32_t i = 0; i < section.keyCount; ++i) {
        if (keys[i].hash == hash && namesEqual(nameOf(keys[i]), name, charset_))
            return &keys[i];
    }
    return nullptr;
}

std::string_view IniIndex::nameOf(const IniSection& section) const {
    return text_.substr(section.nameOffset, section.nameLength);
}

std::string_view IniIndex::nameOf(const IniKey& key) const {
    return text_.substr(key.nameOffset, key.nameLength);
}

std::string_view IniIndex::valueOf(const IniKey& key) const {
    return text_.substr(key.valueOffset, key.valueLength);
}

} // namespace profile
