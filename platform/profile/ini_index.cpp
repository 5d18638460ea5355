#include "platform/profile/ini_index.h"

#include "platform/profile/ini_text.h"

#include <algorithm>
#include <cstring>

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

// Finds the ends of a text's lines front to back. The next CR and the next
// LF are each looked for with memchr from where the last one found was
// passed, so that a walk over all lines reads every byte about once for
// each, however long the lines and whatever kind of line end they have.
class LineEnds {
  public:
    explicit LineEnds(std::string_view text)
        : text_(text), cr_(find('\r', 0)), lf_(find('\n', 0)) {}

    // The end of the text of the line that starts at `offset` (its first CR
    // or LF, or the end of the text). Offsets must not decrease.
    size_t textEnd(size_t offset) {
        if (cr_ < offset)
            cr_ = find('\r', offset);
        if (lf_ < offset)
            lf_ = find('\n', offset);
        return std::min(cr_, lf_);
    }

  private:
    // The first `c` at or after `offset`, or the end of the text.
    size_t find(char c, size_t offset) const {
        if (offset >= text_.size())
            return text_.size();
        const void* at = std::memchr(text_.data() + offset, c, text_.size() - offset);
        return at != nullptr ? static_cast<size_t>(static_cast<const char*>(at) - text_.data())
                             : text_.size();
    }

    std::string_view text_;
    size_t cr_; // the next CR at or after the last offset asked, or the end
    size_t lf_; // the same for LF
};

} // namespace

void IniIndex::build(std::string_view text, Charset charset) {
    text_ = text;
    charset_ = charset;
    sections_.clear();
    keys_.clear();
    sectionRemembered_ = false;
    IniSection* current = nullptr;
    LineEnds lineEnds(text);
    size_t lineStart = 0;
    while (lineStart < text.size()) {
        size_t contentEnd = lineEnds.textEnd(lineStart);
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

const IniSection* IniIndex::findSection(std::string_view asked) const {
    if (sectionRemembered_ && asked == lastSectionAsked_)
        return lastSectionFound_ == 0 ? nullptr : &sections_[lastSectionFound_ - 1];
    const IniSection* found = lookUpSection(trimBlanks(asked));
    lastSectionAsked_.assign(asked);
    lastSectionFound_ = found == nullptr ? 0 : sectionIndexOf(*found) + 1;
    sectionRemembered_ = true;
    return found;
}

const IniSection* IniIndex::lookUpSection(std::string_view name) const {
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
