#include "platform/profile/profile_cache.h"

#include "platform/profile/change_watch.h"
#include "platform/profile/file_identity.h"
#include "platform/profile/file_io.h"
#include "platform/profile/profile_file.h"

#include <cerrno>

namespace profile {

struct CacheEntry {
    std::string path;        // empty: the entry is free
    bool looked = false;     // the fields below come from a look at the disk
    bool present = false;    // a readable file was there at the last look
    bool unreadable = false; // something else was there
    struct stat status {};
    long long verifiedAt = 0; // wall clock: when its bytes were last read from disk
    ChangeWatch watch;        // running: nothing changed the file unseen since the last look
    unsigned long long lastUse = 0;
    ProfileText content;
};

namespace {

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

CacheEntry* findEntry(Cache& c, std::string_view path) {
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
void dropContent(CacheEntry& entry, bool unreadable) {
    entry.present = false;
    entry.unreadable = unreadable;
    entry.content = ProfileText();
}

// Forgetting keeps the watch: it stays valid for the file's name.
void forget(CacheEntry& entry) {
    entry.looked = false;
    dropContent(entry, false);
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

void indexContent(Cache& c, ProfileText& content) {
    content.index.build(content.text, charsetOf(content.encoding));
    ++c.indexBuilds;
}

// Reads the file again; keeps the index when the text is the same.
void reload(Cache& c, CacheEntry& entry, const char* path) {
    long long started = wallClockNanoseconds();
    ReadStatus status = readWholeFile(path, c.scratch, entry.status);
    if (status != ReadStatus::Ok) {
        dropContent(entry, status == ReadStatus::Unreadable);
        return;
    }
    decodeFile(std::move(c.scratch), c.decoded);
    ProfileText& content = entry.content;
    if (!entry.present || content.encoding != c.decoded.encoding ||
        content.text != c.decoded.text) {
        content.encoding = c.decoded.encoding;
        content.text.swap(c.decoded.text);
        indexContent(c, content);
    }
    content.tail.swap(c.decoded.tail);
    c.scratch = std::string();
    c.decoded = DecodedFile();
    entry.present = true;
    entry.unreadable = false;
    entry.verifiedAt = started;
}

// Looks at the disk: the file's status, and its bytes when the status does
// not prove them unchanged. Only a regular file is opened: opening a device
// may do something.
void lookAtDisk(Cache& c, CacheEntry& entry, const char* path) {
    struct stat info;
    if (stat(path, &info) != 0) {
        dropContent(entry, errno != ENOENT && errno != ENOTDIR);
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        dropContent(entry, true);
        return;
    }
    FileIdentity id = identityOf(entry.status);
    if (entry.present && id == identityOf(info) &&
        timesShowEveryChangeSince(id, entry.verifiedAt)) {
        entry.status = info;
        return;
    }
    reload(c, entry, path);
}

} // namespace

CachedProfile::CachedProfile(const char* path)
    : lock_(cache().mutex), entry_(nullptr), file_(nullptr) {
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
    entry_ = &entry;
    if (entry.present)
        file_ = &entry.content;
}

bool CachedProfile::unreadable() const {
    return entry_->unreadable;
}

const struct stat& CachedProfile::status() const {
    return entry_->status;
}

bool CachedProfile::mayHaveNewCompanions() {
    return entry_->watch.takeNewCompanions();
}

void CachedProfile::replacedBy(DecodedFile&& written, const struct stat& status,
                               const std::string& temporaryName) {
    CacheEntry& entry = *entry_;
    static_cast<DecodedFile&>(entry.content) = std::move(written);
    indexContent(cache(), entry.content);
    entry.present = true;
    entry.unreadable = false;
    entry.status = status;
    // The bytes were written, never read back: the file's times never
    // vouch for them, so any look at the disk reads the file again.
    entry.verifiedAt = 0;
    entry.looked = entry.watch.running() && entry.watch.replacedBy(temporaryName);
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
