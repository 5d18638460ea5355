#include "platform/profile/profile_cache.h"

#include "platform/profile/file_identity.h"
#include "platform/profile/file_io.h"

#include <sys/stat.h>

namespace profile {

namespace {

struct CacheEntry {
    std::string path; // empty: the entry is free
    FileIdentity id{};
    long long verifiedAt = 0; // when its bytes were last read from disk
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
    long long started = wallClockNanoseconds();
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
        timesShowEveryChangeSince(entry->id, entry->verifiedAt)) {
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
