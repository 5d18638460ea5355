// Safe replacement of a profile file. Writers of one file hold the writers'
// lock (writers_lock.h), read the current text, and replace the file by a
// complete new copy: a temporary file in the same folder, flushed to disk,
// then renamed over the old one. A process killed at any moment leaves the
// old or the new file, and writers of different keys never lose each
// other's changes.
#pragma once

#include <string>
#include <string_view>
#include <sys/stat.h>

namespace profile {

// The file that a replacement put in place: the name it had as a temporary
// file, and its status (owner, group and permission bits as they are now).
struct ReplacedFile {
    std::string temporaryName; // the name in its folder, without the folder
    struct stat status;
};

// Replaces the file at `path` by `bytes`. `previous` is the status of the
// file being replaced, whose permission bits (and, where allowed, owner) the
// new file keeps; nullptr for a new file, which gets 0666 less the umask.
// Call with the lock held. On failure the thread's last error says why (a
// full disk, a folder the user may not write) and the file is as it was.
bool replaceFileAtomically(const char* path, std::string_view bytes, const struct stat* previous,
                           ReplacedFile& replaced);

// Deletes the temporary files of writers that were killed before their
// rename. Only safe with the lock held: no live writer has one then.
void removeStaleTemporaries(const char* path);

// Whether the user may write the file itself, whose status is `status`, as
// Windows' profile write opens it for writing: not when the file has no
// write permission for anyone (Windows' read-only attribute, which binds the
// administrator too), nor when the user's own access to it (its permission
// bits, an access list, a read-only file system) forbids writing. Sets the
// last error when not.
bool mayWriteFile(const char* path, const struct stat& status);

// Creates the missing folders above `path` (mode 0700: the folder holds one
// user's settings). False when a folder cannot be made or is no folder,
// with the last error set.
bool makeParentFolders(const char* path);

} // namespace profile
