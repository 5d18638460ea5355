// The read cache: the parsed text of the last few profile files read, reused
// as long as the file on disk is provably the same. A read looks at the disk
// (one stat; the bytes too when the stat cannot prove them unchanged) unless
// the watch on the file's folder (change_watch.h) shows that no process has
// changed the file since the last look: so every change, through this layer
// or not (a text editor), is seen by the next read.
#pragma once

#include "platform/profile/file_encoding.h"
#include "platform/profile/ini_index.h"

#include <mutex>
#include <string>

namespace profile {

struct ProfileText {
    FileEncoding encoding = FileEncoding::Ansi;
    std::string text; // decoded (file_encoding.h)
    IniIndex index;   // of `text`
};

// The current content of the file at `path`, checked as above. Holds the cache's lock while it
// lives, so the content stays valid until the object is destroyed.
class CachedProfile {
  public:
    explicit CachedProfile(const char* path);
    CachedProfile(const CachedProfile&) = delete;
    CachedProfile& operator=(const CachedProfile&) = delete;

    // nullptr when there is no readable regular file at the path.
    const ProfileText* file() const { return file_; }

  private:
    std::unique_lock<std::mutex> lock_;
    const ProfileText* file_;
};

// Drops what the cache holds for `path` (after this process replaced it).
void forgetCachedProfile(const char* path);

// How many times a file's text has been indexed since the program started:
// lets tests see that repeated reads of an unchanged file reuse the index.
unsigned long profileIndexBuilds();

} // namespace profile
