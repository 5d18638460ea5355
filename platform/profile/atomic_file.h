// Safe replacement of a profile file. Writers of one file take an exclusive
// lock on the sidecar file "<file>.lock" (never the file itself, whose inode
// every replacement changes), read the current text, and replace the file by
// a complete new copy: a temporary file in the same folder, flushed to disk,
// then renamed over the old one. A process killed at any moment leaves the
// old or the new file, and writers of different keys never lose each
// other's changes.
#pragma once

#include <string>
#include <string_view>
#include <sys/stat.h>

namespace profile {

// The exclusive lock, held while the object lives. Waits for other writers.
class ProfileLock {
  public:
    explicit ProfileLock(const char* path);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Lets the next writer in before the object goes.
    void release();

  private:
    int fd_;
};

// The file that a replacement put in place: the name it had as a temporary
// file, and its status (owner, group and permission bits as they are now).
struct ReplacedFile {
    std::string temporaryName; // the name in its folder, without the folder
    struct stat status;
};

// Replaces the file at `path` by `bytes`. `previous` is the status of the
// file being replaced, whose permission bits (and, where allowed, owner) the
// new file keeps; nullptr for a new file, which gets 0666 less the umask.
// Call with the lock held.
bool replaceFileAtomically(const char* path, std::string_view bytes, const struct stat* previous,
                           ReplacedFile& replaced);

// Deletes the temporary files of writers that were killed before their
// rename. Only safe with the lock held: no live writer has one then.
void removeStaleTemporaries(const char* path);

// Creates the missing folders above `path` (mode 0700: the folder holds one
// user's settings). False when a folder cannot be made or is no folder.
bool makeParentFolders(const char* path);

} // namespace profile
