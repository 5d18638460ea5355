#include "platform/profile/profile_cache.h"

#include "platform/profile/change_watch.h"
#include "platform/profile/file_identity.h"
#include "platform/profile/file_io.h"
#include "platform/profile/profile_file.h"

#include <sys/stat.h>

namespace profile {

namespace {

struct CacheEntry {
    std::string path;     // empty: the entry is free
    bool looked = false;  // present, id and content come from a look at the disk
    bool present = false; // a readable file was there at the last look
    FileIdentity id{};
    long long verifiedAt = 0; // wall clock: when its bytes were last read from disk
    ChangeWatch watch;        // running: nothing changed the file unseen since the last look
    unsigned long long lastUse = 0;
    ProfileText content;
};

constexpr int kCacheEntries = 4;

struct Cache {
    std::mutex mutex;
    CacheEntry entries[kCacheEntries];
    std::string scratch;
    DecodedFile decoded;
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

// No readable file: the entry gives back the memory of its text and index.
void dropContent(CacheEntry& entry) {
    entry.present = false;
    entry.content.text = std::string();
    entry.content.index = IniIndex();
}

// Forgetting keeps the watch: it stays valid for the file's name, and
// closing a watch queue waits for the kernel's grace period (milliseconds),
// a cost that every write would otherwise pay.
void forget(CacheEntry& entry) {
    entry.looked = false;
    dropContent(entry);
}

void release(CacheEntry& entry) {
    entry.path.clear();
    entry.watch.stop();
    forget(entry);
}

// An entry for `path`: the one it has, or the least recently used one.
CacheEntry& entryFor(Cache& c, CacheEntry* entry, const char* path) {
    if (entry != nullptr)
        return *entry;
    CacheEntry& fresh = leastRecentlyUsed(c);
    release(fresh);
    fresh.path = path;
    return fresh;
}

// Reads the file again; keeps the index when the text is the same.
void reload(Cache& c, CacheEntry& entry, const char* path) {
    long long started = wallClockNanoseconds();
    struct stat info;
    bool ok = readWholeFile(path, c.scratch, info) == ReadStatus::Ok;
    if (ok) {
        decodeFile(std::move(c.scratch), c.decoded);
        if (!entry.present || entry.content.encoding != c.decoded.encoding ||
            entry.content.text != c.decoded.text) {
            entry.content.encoding = c.decoded.encoding;
            entry.content.text.swap(c.decoded.text);
            entry.content.index.build(entry.content.text, charsetOf(entry.content.encoding));
            ++c.indexBuilds;
        }
    }
    c.scratch = std::string();
    c.decoded = DecodedFile();
    if (!ok) {
        dropContent(entry);
        return;
    }
    entry.present = true;
    entry.id = identityOf(info);
    entry.verifiedAt = started;
}

// Looks at the disk: the file's status, and its bytes when the status does
// not prove them unchanged.
void lookAtDisk(Cache& c, CacheEntry& entry, const char* path) {
    struct stat info;
    if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) {
        dropContent(entry);
        return;
    }
    if (entry.present && entry.id == identityOf(info) &&
        timesShowEveryChangeSince(entry.id, entry.verifiedAt))
        return;
    reload(c, entry, path);
}

} // namespace

CachedProfile::CachedProfile(const char* path) : lock_(cache().mutex), file_(nullptr) {
    Cache& c = cache();
    CacheEntry& entry = entryFor(c, findEntry(c, path), path);
    // The watch is started, or its queue emptied, before the disk is looked
    // at: a change that ends after the look is queued for the next read.
    bool quiet = entry.watch.running() && !entry.watch.mayHaveChanged();
    if (!quiet || !entry.looked) {
        if (!entry.watch.running())
            entry.watch.start(path);
        lookAtDisk(c, entry, path);
        entry.looked = true;
    }
    entry.lastUse = ++c.useCounter;
    if (entry.present)
        file_ = &entry.content;
}

void forgetCachedProfile(const char* path) {
    Cache& c = cache();
    std::lock_guard<std::mutex> guard(c.mutex);
    if (CacheEntry* entry = findEntry(c, path))
        forget(*entry);
}

unsigned long profileIndexBuilds() {
    Cache& c = cache();
    std::lock_guard<std::mutex> guard(c.mutex);
    return c.indexBuilds;
}

} // namespace profile

void forgetProfileCache() {
    profile::Cache& c = profile::cache();
    std::lock_guard<std::mutex> guard(c.mutex);
    for (profile::CacheEntry& entry : c.entries)
        profile::forget(entry);
}
