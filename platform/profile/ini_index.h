// An index of a profile file's text: every section and, per section, every
// key with the offsets of its name and value, built in one pass, with hash
// tables of the names, so that a look-up costs a few comparisons however
// many sections and keys the file has.
#pragma once

#include "platform/profile/ini_text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

// Offsets are 32-bit: the layer refuses files of kMaxProfileBytes or more.
inline constexpr size_t kMaxProfileBytes = size_t{1} << 30;

struct IniKey {
    uint32_t hash;
    uint32_t lineOffset;
    uint32_t nameOffset;
    uint32_t nameLength;
    uint32_t valueOffset; // trimmed and unquoted
    uint32_t valueLength;
    // False for a line that holds only the name: the key is there, but a
    // read of it gives the default and a list of keys leaves it out.
    bool hasValue;
};

struct IniSection {
    uint32_t hash;
    uint32_t nameOffset;
    uint32_t nameLength;
    uint32_t headerOffset; // start of the "[name]" line
    uint32_t endOffset;    // start of the next section's header line, or the end of the text
    uint32_t firstKey;     // index into IniIndex::keys
    uint32_t keyCount;
};

// One index is used by one thread at a time (the read cache's lock): a
// look-up remembers the last section asked for.
class IniIndex {
  public:
    // Indexes `text`, whose characters are of `charset`; the text must stay
    // alive and unchanged while the index is used. Lines before the first
    // section header belong to no section and are never found.
    void build(std::string_view text, Charset charset);

    Charset charset() const { return charset_; }

    // The first section or key of that name (names are trimmed first and
    // compare without regard to ASCII case); duplicates after it are not
    // seen. nullptr when there is none. As in Windows, a name in the file is
    // what a C string of it shows: "K\0x=1" is the key "K".
    const IniSection* findSection(std::string_view name) const;
    const IniKey* findKey(const IniSection& section, std::string_view name) const;

    std::string_view nameOf(const IniSection& section) const;
    std::string_view nameOf(const IniKey& key) const;
    std::string_view valueOf(const IniKey& key) const;

    const std::vector<IniSection>& sections() const { return sections_; }
    const IniKey* keysOf(const IniSection& section) const {
        return keys_.data() + section.firstKey;
    }

  private:
    void buildTables();
    const IniSection* lookUpSection(std::string_view trimmedName) const;
    uint32_t sectionIndexOf(const IniSection& section) const {
        return static_cast<uint32_t>(&section - sections_.data());
    }

    std::string_view text_;
    Charset charset_ = Charset::Cp932;
    std::vector<IniSection> sections_;
    std::vector<IniKey> keys_;
    // Open addressing, a power of two in size: 0 is a free slot, n the
    // section or key n - 1, only the first of each name (per section for keys).
    std::vector<uint32_t> sectionSlots_;
    std::vector<uint32_t> keySlots_;
    // The last name findSection was asked, as given, and its answer (the
    // section's number + 1, or 0): a caller's reads mostly ask for one
    // section over and over.
    mutable std::string lastSectionAsked_;
    mutable uint32_t lastSectionFound_ = 0;
    mutable bool sectionRemembered_ = false;
};

} // namespace profile
