// What every profile write shares: the checks that keep a name or value
// reading back as written, and the one way a file is changed (resolve the
// name, take the writers' lock, take the current text from the read cache,
// edit, encode in the file's own encoding, replace atomically, hand the new
// text to the read cache; see atomic_file.h, file_encoding.h and
// profile_cache.h).
#pragma once

#include "platform/profile/ini_index.h"
#include "platform/win32.h"

#include <functional>
#include <string>
#include <string_view>

namespace profile {

bool hasLineBreak(std::string_view text);
// A section name with no line break, not blank, without "]".
bool isWritableSection(std::string_view name);
// A key name with no line break, not blank, without "=", not beginning with
// "[" or ";".
bool isWritableKey(std::string_view name);

// One edit of a file's text (indexed by `index`): false when the text stays
// as it is; otherwise the new text is in `out`. The text is of the index's
// charset: for a Unicode file the UTF-8 form, into which the edit turns the
// caller's code page 932 texts.
using ProfileTextEdit =
    std::function<bool(std::string_view text, const IniIndex& index, std::string& out)>;

// Applies `edit` to the file named `fileName` as one atomic replacement. A
// deleting edit of a missing file succeeds without creating it.
BOOL writeProfileText(LPCSTR fileName, bool deleting, const ProfileTextEdit& edit);

} // namespace profile
