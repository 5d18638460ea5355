// The read cache: the parsed text of the last few profile files read, reused
// as long as the file on disk is provably the same. A read looks at the disk
// (one stat; the bytes too when the stat cannot prove them unchanged) unless
// it looked less than a millisecond ago and no process of this layer has
// written since (write_generation.h): so a write through the layer, by any
// process, is seen by the next read, and a change made without it (a text
// editor) within a millisecond.
#pragma once

#include "platform/profile/ini_index.h"

#include <mutex>
#include <string>

namespace profile {

struct ProfileText {
    std::string text;
    IniIndex index; // of `text`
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
