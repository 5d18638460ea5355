// What tells one version of a file on disk from another, and when the file
// times alone can be trusted to show a change.
#pragma once

#include <ctime>
#include <sys/stat.h>

namespace profile {

// A file rewritten in place keeps its inode; its size, modification or
// status-change time then show the change. A file replaced by rename (as
// this layer writes) gets another inode.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;
};

bool operator==(const FileIdentity& a, const FileIdentity& b);
FileIdentity identityOf(const struct stat& info);

long long wallClockNanoseconds();

// File times advance in ticks of the file system's clock (a few
// milliseconds on Linux file systems, whole or even two seconds on some
// others), so two changes within one tick can leave the same times. A
// version whose bytes were read (starting at `readAt`, wall-clock
// nanoseconds) less than one tick after its last change is therefore not
// trusted by its times: the next read compares the bytes. Times without a
// fraction of a second suggest a coarse file system and a tick of 2 s.
bool timesShowEveryChangeSince(const FileIdentity& id, long long readAt);

} // namespace profile
