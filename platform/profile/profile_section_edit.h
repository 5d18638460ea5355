// The text edit of WritePrivateProfileSectionA: a section's keys replaced by
// a new list in one edit. Every other byte of the file stays as it was.
#pragma once

#include "platform/profile/ini_index.h"

#include <string>
#include <string_view>
#include <vector>

namespace profile {

// The texts are of the index's charset (see ProfileChange).
struct SectionEntry {
    std::string_view key;
    std::string_view value;
};

// The first section of that name gets `entries`, one "key=value" line each,
// in place of its lines from the header to its last key (comments among the
// keys go with them; blank lines and comments after the last key stay, as
// they lead into the next section); any later section of the same name loses
// its keys the same way, so that none of the old keys remains. A missing
// section is added at the end. Returns false when the text stays as it is;
// otherwise the new text is in `out`.
bool replaceSectionContent(std::string_view text, const IniIndex& index, std::string_view section,
                           const std::vector<SectionEntry>& entries, std::string& out);

} // namespace profile
