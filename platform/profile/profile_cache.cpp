#include "platform/profile/profile_cache.h"

#include "platform/profile/file_io.h"

#include <algorithm>
#include <ctime>
#include <sys/stat.h>

namespace profile {

namespace {

// What identifies one version of a file on disk. A file rewritten in place
// keeps its inode; its size, modification or status-change time then show
// the change. A file replaced by rename (as this layer writes) gets another
// inode.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;
};

bool operator==(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool operator==(const FileIdentity& a, const FileIdentity& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified == b.modified && a.changed == b.changed;
}

FileIdentity identityOf(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

long long nanoseconds(const timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// File times advance in ticks of the file system's clock (a few
// milliseconds on Linux file systems, whole or even two seconds on some
// others), so two changes within one tick can leave the same times. A
// version read less than one tick after its last change is therefore not
// trusted by its times alone: the next read compares the bytes. Times
// without a fraction of a second suggest a coarse file system.
bool changedTooRecently(const FileIdentity& id, long long verifiedAt) {
    bool coarse = id.modified.tv_nsec == 0 && id.changed.tv_nsec == 0;
    long long tick = coarse ? 2000000000LL : 20000000LL;
    long long lastChange = std::max(nanoseconds(id.modified), nanoseconds(id.changed));
    return verifiedAt < lastChange + tick;
}

long long wallClockNow() {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

struct CacheEntry {
    std::string path; // empty: the entry is free
    FileIdentity id{};
    long long verifiedAt = 0;
    unsigned long long lastUse = 0;
    ProfileText content;
};

constexpr int kCacheEntries = 4;

struct Cache {
    std::mutex mutex;
    CacheEntry entries[kCacheEntries];
    std::string scratch;
    unsigned long long useCounter = 0;
    unsigned long indexBuilds = 0;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

CacheEntry* findEntry(Cache& c, const char* path) {
    for (CacheEntry& entry : c.entries) {
        if (!entry.path.empty() && entry.path == path)
            return &entry;
    }
    return nullptr;
}

CacheEntry& leastRecentlyUsed(Cache& c) {
    CacheEntry* oldest = &c.entries[0];
    for (CacheEntry& entry : c.entries) {
        if (entry.lastUse < oldest->lastUse)
            oldest = &entry;
    }
    return *oldest;
}

void release(CacheEntry& entry) {
    entry.path.clear();
    entry.content.text = std::string();
    entry.content.index = IniIndex();
}

// Reads the file again; keeps the index when the bytes are the same.
const ProfileText* reload(Cache& c, CacheEntry* entry, const char* path) {
    long long started = wallClockNow();
    struct stat info;
    if (readWholeFile(path, c.scratch, info) != ReadStatus::Ok) {
        c.scratch = std::string();
        if (entry != nullptr)
            release(*entry);
        return nullptr;
    }
    if (entry == nullptr || entry->content.text != c.scratch) {
        if (entry == nullptr) {
            entry = &leastRecentlyUsed(c);
            release(*entry);
            entry->path = path;
        }
        entry->content.text.swap(c.scratch);
        entry->content.index.build(entry->content.text);
        ++c.indexBuilds;
    }
    c.scratch = std::string();
    entry->id = identityOf(info);
    entry->verifiedAt = started;
    entry->lastUse = ++c.useCounter;
    return &entry->content;
}

} // namespace

CachedProfile::CachedProfile(const char* path) : lock_(cache().mutex), file_(nullptr) {
    Cache& c = cache();
    CacheEntry* entry = findEntry(c, path);
    struct stat info;
    if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (entry != nullptr)
            release(*entry);
        return;
    }
    if (entry != nullptr && entry->id == identityOf(info) &&
        !changedTooRecently(entry->id, entry->verifiedAt)) {
        entry->lastUse = ++c.useCounter;
        file_ = &entry->content;
        return;
    }
    file_ = reload(c, entry, path);
}

void forgetCachedProfile(const char* path) {
    Cache& c = cache();
    std::lock_guard<std::mutex> guard(c.mutex);
    if (CacheEntry* entry = findEntry(c, path))
        release(*entry);
}

unsigned long profileIndexBuilds() {
    Cache& c = cache();
    std::lock_guard<std::mutex> guard(c.mutex);
    return c.indexBuilds;
}

} // namespace profile
