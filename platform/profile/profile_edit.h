// The text edits of WritePrivateProfileStringA. Every edit keeps each byte of
// the file that it does not have to change: comments, blank lines, other
// sections, the order of lines and the file's line ends.
#pragma once

#include "platform/profile/ini_index.h"

#include <optional>
#include <string>
#include <string_view>

namespace profile {

// The names and the value are text of the index's charset: the UTF-8 form
// for a Unicode file (file_encoding.h).
struct ProfileChange {
    std::string_view section;
    std::optional<std::string_view> key;   // none: delete the section
    std::optional<std::string_view> value; // none: delete the key
};

// New lines take the file's own line end, that of its first line (LF, CR LF,
// CR CR LF or a CR alone); a file without any takes CR LF.
std::string_view lineEndStyle(std::string_view text);

// Applies `change` to `text` (indexed by `index`). Returns false when the
// text stays as it is (deleting what is not there, or writing the value
// that is already there); otherwise the new text is in `out`.
bool applyProfileChange(std::string_view text, const IniIndex& index, const ProfileChange& change,
                        std::string& out);

} // namespace profile
