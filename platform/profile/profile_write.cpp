// WritePrivateProfileStringA: read-modify-write of the whole file under the
// writers' lock (writers_lock.h), then an atomic replacement (see
// atomic_file.h). The file keeps its encoding (file_encoding.h): the
// caller's code page 932 text goes into a Unicode file converted.
#include "platform/kernel/last_error.h"
#include "platform/profile/atomic_file.h"
#include "platform/profile/file_encoding.h"
#include "platform/profile/ini_text.h"
#include "platform/profile/profile_cache.h"
#include "platform/profile/profile_edit.h"
#include "platform/profile/profile_path.h"
#include "platform/profile/profile_rewrite.h"
#include "platform/profile/writers_lock.h"
#include "platform/text/cp932.h"
#include "platform/win32.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace profile {

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Names and values that would not read back as written are refused rather
// than written: a line break would start new lines (even new sections), a
// "]" would end a section name early, a "=" would end a key name early, and
// a key beginning with "[" or ";" would read as a section or a comment. A
// section name ending in the first byte of a two-byte character would take
// the closing "]" as its second byte: the header would read as no section,
// and the keys written under it would join the section before.
bool isWritableSection(std::string_view name) {
    if (hasLineBreak(name))
        return false;
    name = trimBlanks(name);
    return !name.empty() && findCharacter(name, ']', Charset::Cp932) == std::string_view::npos &&
           !endsInsideCharacter(name);
}

bool isWritableKey(std::string_view name) {
    if (hasLineBreak(name))
        return false;
    name = trimBlanks(name);
    return !name.empty() && name.find('=') == std::string_view::npos && name.front() != '[' &&
           name.front() != ';';
}

} // namespace profile

using namespace profile;

namespace {

// A symbolic link stays a link: its target file is the one replaced.
// `exists`: whether anything is at the path.
bool followLink(ProfilePath& path, bool& exists) {
    struct stat info;
    exists = lstat(path.text, &info) == 0;
    if (!exists || !S_ISLNK(info.st_mode))
        return true;
    char target[PATH_MAX];
    if (realpath(path.text, target) == nullptr) {
        setLastErrorFromErrno(errno); // a broken link: ERROR_PATH_NOT_FOUND
        return false;
    }
    std::memcpy(path.text, target, std::strlen(target) + 1);
    return true;
}

// The change with its texts in the UTF-8 form of a Unicode file; `held`
// keeps the converted texts.
ProfileChange inUtf8(const ProfileChange& change, std::string (&held)[3]) {
    ProfileChange converted{held[0] = cp932ToUtf8(change.section), std::nullopt, std::nullopt};
    if (change.key)
        converted.key = held[1] = cp932ToUtf8(*change.key);
    if (change.value)
        converted.value = held[2] = cp932ToUtf8(*change.value);
    return converted;
}

// The file's current text comes from the read cache, which under the
// writers' lock holds what is on disk (it looks at the disk unless its
// watch proves that nothing changed the file), and the new text goes back
// to it, so that neither this write nor the next read reads and indexes the
// file again. As in Windows, a file that the user may not write fails the
// write, whatever it would have changed, and stays as it is.
bool rewrite(const char* path, const ProfileTextEdit& edit) {
    ProfileLock lock(path);
    if (!lock.held())
        return false;
    CachedProfile current(path);
    if (current.unreadable()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    if (current.file() != nullptr && !mayWriteFile(path, current.status()))
        return false;
    ProfileText missing;
    if (current.file() == nullptr)
        missing.index.build(missing.text, charsetOf(missing.encoding));
    const ProfileText& file = current.file() != nullptr ? *current.file() : missing;
    DecodedFile written;
    if (!edit(file.text, file.index, written.text))
        return true;
    written.encoding = file.encoding;
    written.tail = file.tail;
    std::string encoded;
    if (written.encoding != FileEncoding::Ansi)
        encoded = encodeFile(written);
    std::string_view bytes = written.encoding == FileEncoding::Ansi ? written.text : encoded;
    // A file this layer could no longer read is not written.
    if (bytes.size() >= kMaxProfileBytes) {
        SetLastError(ERROR_FILE_TOO_LARGE);
        return false;
    }
    if (current.mayHaveNewCompanions())
        removeStaleTemporaries(path);
    ReplacedFile replaced;
    if (!replaceFileAtomically(path, bytes, current.file() != nullptr ? &current.status() : nullptr,
                               replaced))
        return false;
    // Released first, so that the next writer need not wait while the
    // cache takes the new text in.
    lock.release();
    current.replacedBy(std::move(written), replaced.status, replaced.temporaryName);
    return true;
}

} // namespace

BOOL profile::writeProfileText(LPCSTR fileName, bool deleting, const ProfileTextEdit& edit) {
    ProfilePath named;
    if (!resolveProfilePath(fileName, named)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    ProfilePath target = named;
    bool exists = false;
    if (!followLink(target, exists))
        return FALSE;
    if (deleting && !exists)
        return TRUE;
    if (named.inProfileFolder && !exists && !makeParentFolders(target.text))
        return FALSE;
    bool ok = rewrite(target.text, edit);
    // A link's own name has its own entry, which never trusts a watch.
    if (std::strcmp(named.text, target.text) != 0)
        forgetCachedProfile(named.text);
    return ok ? TRUE : FALSE;
}

// A null key deletes the section and a null value the key; either succeeds
// without creating anything when there is nothing to delete. Writing the
// value that is already there leaves the file untouched. Refused (FALSE,
// with the last error): a null section name and the names and values above
// (ERROR_INVALID_PARAMETER); a file that the user may not write, or that is
// not a regular file (ERROR_ACCESS_DENIED), or is too large to be read
// (kMaxProfileBytes), which is left as it is rather than replaced; a writers'
// lock that another process keeps (ERROR_SHARING_VIOLATION); and every
// failure of the replacement itself (a full disk: ERROR_DISK_FULL).
BOOL WritePrivateProfileStringA(LPCSTR appName, LPCSTR keyName, LPCSTR lpString, LPCSTR fileName) {
    if (appName == nullptr || !isWritableSection(appName) ||
        (keyName != nullptr && !isWritableKey(keyName)) ||
        (lpString != nullptr && hasLineBreak(lpString))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    ProfileChange change{appName, std::nullopt, std::nullopt};
    if (keyName != nullptr)
        change.key = keyName;
    if (keyName != nullptr && lpString != nullptr)
        change.value = lpString;
    bool deleting = keyName == nullptr || lpString == nullptr;
    return writeProfileText(
        fileName, deleting,
        [&change](std::string_view text, const IniIndex& index, std::string& out) {
            std::string held[3];
            bool unicode = index.charset() == Charset::Utf8;
            return applyProfileChange(text, index, unicode ? inUtf8(change, held) : change, out);
        });
}
