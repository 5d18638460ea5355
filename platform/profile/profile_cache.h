// The read cache: the parsed text of the last few profile files read, reused
// as long as the file on disk is provably the same. A read looks at the disk
// (one stat; the bytes too when the stat cannot prove them unchanged) unless
// the watch on the file's folder (change_watch.h) shows that no process has
// changed the file since the last look: so every change, through this layer
// or not (a text editor), is seen by the next read. A write of this process
// hands its new text to the cache, which keeps it without reading the file
// back once the watch shows that the write's rename is the file's last change.
#pragma once

#include "platform/profile/file_encoding.h"
#include "platform/profile/ini_index.h"

#include <mutex>
#include <string>
#include <sys/stat.h>

namespace profile {

// The decoded text of a file (file_encoding.h) and its index.
struct ProfileText : DecodedFile {
    IniIndex index; // of `text`
};

struct CacheEntry;

// The current content of the file at `path`, checked as above. Holds the
// cache's lock while it lives, so the content stays valid until the object
// is destroyed. A writer makes one while it holds the writers' lock: the
// content is then the file it replaces.
class CachedProfile {
  public:
    explicit CachedProfile(const char* path);
    CachedProfile(const CachedProfile&) = delete;
    CachedProfile& operator=(const CachedProfile&) = delete;

    // nullptr when there is no readable regular file at the path.
    const ProfileText* file() const { return file_; }
    // Something that is not a readable regular file is at the path (a
    // folder, a device, a file too large for the layer, an I/O error), as
    // opposed to no file at all.
    bool unreadable() const;
    // The status of the file as last looked at; valid while file() is not null.
    const struct stat& status() const;

    // For a writer: whether a name that begins with the file's name and a dot
    // (the writers' temporaries) may have come into the folder since the
    // previous call.
    bool mayHaveNewCompanions();

    // For a writer that has just renamed its temporary file `temporaryName`
    // (whose status is `status`) over the file: `written` is now the file's
    // text, kept for the next read unless the watch shows a later change.
    void replacedBy(DecodedFile&& written, const struct stat& status,
                    const std::string& temporaryName);

  private:
    std::unique_lock<std::mutex> lock_;
    CacheEntry* entry_;
    const ProfileText* file_;
};

// Drops what the cache holds for `path`.
void forgetCachedProfile(const char* path);

// How many times a file's text has been indexed since the program started:
// lets tests see that repeated reads of an unchanged file reuse the index.
unsigned long profileIndexBuilds();

} // namespace profile
