#include "platform/profile/ini_index.h"

#include "platform/profile/ini_text.h"

namespace profile {

namespace {

uint32_t offsetIn(std::string_view text, std::string_view part) {
    return static_cast<uint32_t>(part.data() - text.data());
}

// A table of at least twice as many slots as entries, so probe runs stay short.
std::vector<uint32_t> emptyTable(size_t entries) {
    size_t size = 8;
    while (size < 2 * entries)
        size *= 2;
    return std::vector<uint32_t>(size, 0);
}

// A key's slot depends on its section too: the same name in two sections is
// two entries.
uint32_t keySlotHash(uint32_t nameHash, uint32_t section) {
    return nameHash ^ (section * 0x9E3779B1u);
}

// The slot where a probe for `hash` starts: the high bits of a
// multiplicative mix, which spread names that differ only at the end.
size_t firstSlot(uint32_t hash, size_t tableSize) {
    return static_cast<size_t>((hash * 0x85EBCA6Bu) ^ (hash >> 16)) & (tableSize - 1);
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
        size_t next = pastLineBreak(text, contentEnd);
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
    buildTables();
}

void IniIndex::buildTables() {
    sectionSlots_ = emptyTable(sections_.size());
    size_t mask = sectionSlots_.size() - 1;
    for (uint32_t s = 0; s < sections_.size(); ++s) {
        const IniSection& section = sections_[s];
        size_t slot = firstSlot(section.hash, sectionSlots_.size());
        bool seen = false;
        for (; sectionSlots_[slot] != 0 && !seen; slot = (slot + 1) & mask) {
            const IniSection& other = sections_[sectionSlots_[slot] - 1];
            seen =
                other.hash == section.hash && namesEqual(nameOf(other), nameOf(section), charset_);
        }
        if (!seen)
            sectionSlots_[slot] = s + 1;
    }
    keySlots_ = emptyTable(keys_.size());
    mask = keySlots_.size() - 1;
    for (uint32_t s = 0; s < sections_.size(); ++s) {
        const IniSection& section = sections_[s];
        for (uint32_t k = section.firstKey; k < section.firstKey + section.keyCount; ++k) {
            const IniKey& key = keys_[k];
            size_t slot = firstSlot(keySlotHash(key.hash, s), keySlots_.size());
            bool seen = false;
            for (; keySlots_[slot] != 0 && !seen; slot = (slot + 1) & mask) {
                uint32_t other = keySlots_[slot] - 1;
                seen = other >= section.firstKey && keys_[other].hash == key.hash &&
                       namesEqual(nameOf(keys_[other]), nameOf(key), charset_);
            }
            if (!seen)
                keySlots_[slot] = k + 1;
        }
    }
}

const IniSection* IniIndex::findSection(std::string_view name) const {
    name = trimBlanks(name);
    if (name.empty() || sectionSlots_.empty())
        return nullptr; // as in Windows, even when the file has a "[]" line
    uint32_t hash = nameHash(name, charset_);
    size_t mask = sectionSlots_.size() - 1;
    for (size_t slot = firstSlot(hash, sectionSlots_.size()); sectionSlots_[slot] != 0;
         slot = (slot + 1) & mask) {
        const IniSection& section = sections_[sectionSlots_[slot] - 1];
        if (section.hash == hash && namesEqual(nameOf(section), name, charset_))
            return &section;
    }
    return nullptr;
}

const IniKey* IniIndex::findKey(const IniSection& section, std::string_view name) const {
    name = trimBlanks(name);
    uint32_t hash = nameHash(name, charset_);
    uint32_t s = sectionIndexOf(section);
    size_t mask = keySlots_.size() - 1;
    for (size_t slot = firstSlot(keySlotHash(hash, s), keySlots_.size()); keySlots_[slot] != 0;
         slot = (slot + 1) & mask) {
        uint32_t k = keySlots_[slot] - 1;
        const IniKey& key = keys_[k];
        if (k >= section.firstKey && k < section.firstKey + section.keyCount && key.hash == hash &&
            namesEqual(nameOf(key), name, charset_))
            return &key;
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
