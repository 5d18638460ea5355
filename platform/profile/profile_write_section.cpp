// WritePrivateProfileSectionA: the whole content of a section replaced in
// one atomic write, so that a reader sees the old keys or the new ones and
// never a mixture.
#include "platform/profile/ini_text.h"
#include "platform/profile/profile_rewrite.h"
#include "platform/profile/profile_section_edit.h"
#include "platform/text/cp932.h"
#include "platform/win32.h"

#include <cstring>
#include <vector>

using namespace profile;

namespace {

// The "key=value" strings of the list, each ended by a zero, the list by an
// empty string. As in Windows: a string without "=" is left out. A key that
// would not read back as written, or a line break, refuses the whole list.
bool readEntries(LPCSTR list, std::vector<SectionEntry>& entries) {
    for (const char* line = list; *line != '\0'; line += std::strlen(line) + 1) {
        std::string_view text(line);
        size_t equals = text.find('=');
        if (equals == std::string_view::npos)
            continue;
        std::string_view key = text.substr(0, equals);
        std::string_view value = text.substr(equals + 1);
        if (!isWritableKey(key) || hasLineBreak(value))
            return false;
        entries.push_back({trimBlanks(key), value});
    }
    return true;
}

} // namespace

// A null list deletes the section, as WritePrivateProfileStringA with a null
// key does; an empty list leaves the section's header without keys. Refused
// (FALSE, nothing written): a null or unwritable section name, and a list
// with an unwritable entry (ERROR_INVALID_PARAMETER); every failure of the
// file's write as WritePrivateProfileStringA has them.
BOOL WritePrivateProfileSectionA(LPCSTR appName, LPCSTR lpString, LPCSTR fileName) {
    if (appName == nullptr || !isWritableSection(appName)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (lpString == nullptr)
        return WritePrivateProfileStringA(appName, nullptr, nullptr, fileName);
    std::vector<SectionEntry> entries;
    if (!readEntries(lpString, entries)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return writeProfileText(
        fileName, false, [&](std::string_view text, const IniIndex& index, std::string& out) {
            if (index.charset() == Charset::Cp932)
                return replaceSectionContent(text, index, appName, entries, out);
            // A Unicode file holds the UTF-8 form of the texts.
            std::vector<std::string> held;
            held.reserve(2 * entries.size() + 1);
            std::vector<SectionEntry> converted;
            for (const SectionEntry& entry : entries) {
                std::string_view key = held.emplace_back(cp932ToUtf8(entry.key));
                std::string_view value = held.emplace_back(cp932ToUtf8(entry.value));
                converted.push_back({key, value});
            }
            return replaceSectionContent(text, index, held.emplace_back(cp932ToUtf8(appName)),
                                         converted, out);
        });
}
