// Whole-file reads and writes for the profile layer, with the checks that
// keep any file on disk harmless: only regular files are read, never more
// than the layer's size limit, and a FIFO or device cannot block or flood a
// call.
#pragma once

#include <string>
#include <string_view>
#include <sys/stat.h>

namespace profile {

enum class ReadStatus {
    Ok,
    Missing,    // no such file (or a folder of the path is missing)
    Unreadable, // not a regular file, kMaxProfileBytes or larger, or an I/O error
};

// Reads the file at `path` into `text` and its status into `info` (taken
// before the bytes were read, so a change during the read shows as a change
// at the next check).
ReadStatus readWholeFile(const char* path, std::string& text, struct stat& info);

// Writes all of `bytes` to `fd`, retrying short writes and interruptions.
bool writeAll(int fd, std::string_view bytes);

} // namespace profile
