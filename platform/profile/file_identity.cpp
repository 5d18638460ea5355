/*
 * Compares versions of a file by their status fields and judges whether a read began long enough
 * after the last change for the file's times to be relied on.
 */
#include "platform/profile/file_identity.h"

#include <algorithm>

namespace profile {

namespace {

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

constexpr long long kFineTick = 20'000'000LL;      // above the 10 ms tick of a 100 Hz clock
constexpr long long kCoarseTick = 2'000'000'000LL; // FAT's two-second times

long long nanosecondsOf(const timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

} // namespace

bool operator==(const FileIdentity& a, const FileIdentity& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           sameTime(a.modified, b.modified) && sameTime(a.changed, b.changed);
}

FileIdentity identityOf(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

long long wallClockNanoseconds() {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return nanosecondsOf(now);
}

bool timesShowEveryChangeSince(const FileIdentity& id, long long readAt) {
    // One time with a fraction is enough to choose the fine tick.
    bool coarse = id.modified.tv_nsec == 0 && id.changed.tv_nsec == 0;
    long long tick = coarse ? kCoarseTick : kFineTick;
    long long lastChange = std::max(nanosecondsOf(id.modified), nanosecondsOf(id.changed));
    // If both times are 5.0 s, the read must start at 7.0 s or later; if the later one is 5.3 s,
    // 5.32 s is enough.
    return readAt >= lastChange + tick;
}

} // namespace profile
