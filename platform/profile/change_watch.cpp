#include "platform/profile/change_watch.h"

#include "platform/profile/readiness_ring.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <pthread.h>
#include <string_view>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace profile {

namespace {

// Every way a name in the folder can come to mean other bytes.
constexpr uint32_t kNameEvents =
    IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
// The folder itself went away: its watch is blind.
constexpr uint32_t kBlindEvents = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

// A forked child shares its parent's queue and must not drain it. Counting
// forks tells a child from its parent without a system call per read
// (which getpid would be).
std::atomic<unsigned> forkCount{1};

unsigned processGeneration() {
    static const bool registered =
        pthread_atfork(nullptr, nullptr, [] { forkCount.fetch_add(1); }) == 0;
    return registered ? forkCount.load(std::memory_order_relaxed) : 0;
}

bool splitPath(const std::string& path, std::string& folder, std::string& name) {
    std::string::size_type slash = path.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    return !name.empty();
}

// What replacedBy looks for in the queue: the rename of the temporary
// (its IN_MOVED_FROM and the IN_MOVED_TO of the same cookie), and any event
// of the file's name after it.
struct OwnRename {
    const ChangeWatch* watch;
    std::string_view temporaryName;
    bool movedFrom = false;
    uint32_t cookie = 0;
    bool renamed = false;
    bool changedAfter = false;
};

} // namespace

// The process's one queue of events, with the watches that share it.
class WatchQueue {
  public:
    static WatchQueue& instance() {
        // Never destroyed: watches in static objects may stop after it would be.
        static WatchQueue* queue = new WatchQueue;
        return *queue;
    }

    // Makes the queue at the first call, and anew in a forked child.
    bool ready() {
        if (fd_ >= 0 && generation_ != forkCount.load(std::memory_order_relaxed))
            leaveToParent();
        if (fd_ >= 0)
            return true;
        generation_ = processGeneration();
        if (generation_ == 0)
            return false;
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ < 0)
            return false;
        if (ring_.open())
            ring_.arm(fd_);
        return true;
    }

    bool add(ChangeWatch& watch, const std::string& folder) {
        if (!ready())
            return false;
        int wd = inotify_add_watch(fd_, folder.c_str(),
                                   kNameEvents | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
        if (wd < 0)
            return false;
        watch.folder_ = wd;
        watches_.push_back(&watch);
        return true;
    }

    // The folder's watch goes when no other watch of the process needs it.
    void remove(ChangeWatch& watch) {
        int wd = watch.folder_;
        watch.folder_ = -1;
        watches_.erase(std::remove(watches_.begin(), watches_.end(), &watch), watches_.end());
        if (fd_ >= 0 && generation_ == forkCount.load(std::memory_order_relaxed) &&
            std::none_of(watches_.begin(), watches_.end(),
                         [wd](const ChangeWatch* other) { return other->folder_ == wd; }))
            inotify_rm_watch(fd_, wd);
    }

    // Takes in every event queued so far, unless the ring proves that none is.
    void collect() {
        if (!ready()) {
            stopAll();
            return;
        }
        if (!ring_.waiting())
            drain(nullptr);
    }

    // Reads until a read leaves room for another event: the queue was empty
    // then, and the ring, armed again after it, answers for what comes later.
    void drain(OwnRename* own) {
        constexpr size_t kLargestEvent = sizeof(inotify_event) + NAME_MAX + 1;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            ssize_t got = read(fd_, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && errno == EAGAIN)
                break;
            if (got <= 0) {
                fail();
                return;
            }
            for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
                const inotify_event* event = reinterpret_cast<const inotify_event*>(buffer + at);
                dispatch(*event, own);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
            if (static_cast<size_t>(got) + kLargestEvent <= sizeof buffer)
                break;
        }
        ring_.arm(fd_);
    }

  private:
    void dispatch(const inotify_event& event, OwnRename* own) {
        if (event.mask & IN_Q_OVERFLOW) {
            // Events were lost: every watched file must be looked at again.
            for (ChangeWatch* watch : watches_) {
                watch->changed_ = true;
                watch->companions_ = true;
            }
            if (own != nullptr)
                own->changedAfter = true;
            return;
        }
        if (event.mask & kBlindEvents) {
            stopWatchesOf(event.wd, (event.mask & IN_IGNORED) == 0);
            return;
        }
        // The name is padded with NULs to its length.
        std::string_view name =
            event.len > 0 ? std::string_view(event.name, strnlen(event.name, event.len)) : "";
        for (ChangeWatch* watch : watches_) {
            if (watch->folder_ != event.wd)
                continue;
            if (own != nullptr && own->watch == watch && ownEvent(event, name, *own))
                continue;
            if (name == watch->name_)
                watch->changed_ = true;
            else if ((event.mask & (IN_CREATE | IN_MOVED_TO)) && isCompanion(name, watch->name_))
                watch->companions_ = true;
        }
    }

    // True when the event is the replacing writer's own and says nothing
    // beyond what replacedBy reports.
    static bool ownEvent(const inotify_event& event, std::string_view name, OwnRename& own) {
        if (name == own.temporaryName) {
            if (event.mask & IN_MOVED_FROM) {
                own.movedFrom = true;
                own.cookie = event.cookie;
            }
            return true;
        }
        if (name != own.watch->name_)
            return false;
        if (!own.renamed && own.movedFrom && (event.mask & IN_MOVED_TO) &&
            event.cookie == own.cookie) {
            own.renamed = true;
            own.changedAfter = false;
        } else if (own.renamed) {
            own.changedAfter = true;
        }
        // Before the rename: a change that the rename replaced.
        return true;
    }

    static bool isCompanion(std::string_view name, const std::string& file) {
        return name.size() > file.size() && name.compare(0, file.size(), file) == 0 &&
               name[file.size()] == '.';
    }

    void stopWatchesOf(int wd, bool removeWatch) {
        if (removeWatch && fd_ >= 0)
            inotify_rm_watch(fd_, wd);
        for (ChangeWatch* watch : watches_) {
            if (watch->folder_ == wd)
                watch->folder_ = -1;
        }
        watches_.erase(std::remove_if(watches_.begin(), watches_.end(),
                                      [](const ChangeWatch* watch) { return watch->folder_ < 0; }),
                       watches_.end());
    }

    void stopAll() {
        for (ChangeWatch* watch : watches_)
            watch->folder_ = -1;
        watches_.clear();
    }

    // The queue can no longer be read: every watch stops, and the next
    // start makes a new queue.
    void fail() {
        stopAll();
        ring_.close();
        close(fd_);
        fd_ = -1;
    }

    // In a forked child: the queue and the ring belong to the parent, which
    // keeps them (closing drops only this process's references).
    void leaveToParent() { fail(); }

    int fd_ = -1;
    unsigned generation_ = 0;
    ReadinessRing ring_; // armed on the queue while the queue is empty
    std::vector<ChangeWatch*> watches_;
};

bool ChangeWatch::start(const std::string& path) {
    stop();
    std::string folder;
    if (!splitPath(path, folder, name_))
        return false;
    // A link's target may lie in another folder, whose changes this watch
    // would not see.
    struct stat info;
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
        return false;
    changed_ = false;
    companions_ = true;
    return WatchQueue::instance().add(*this, folder);
}

void ChangeWatch::stop() {
    if (folder_ >= 0)
        WatchQueue::instance().remove(*this);
}

bool ChangeWatch::mayHaveChanged() {
    if (folder_ < 0)
        return true;
    WatchQueue::instance().collect();
    if (folder_ < 0)
        return true;
    bool changed = changed_;
    changed_ = false;
    return changed;
}

bool ChangeWatch::replacedBy(const std::string& temporaryName) {
    if (folder_ < 0)
        return false;
    WatchQueue& queue = WatchQueue::instance();
    if (!queue.ready())
        return false;
    OwnRename own{this, temporaryName};
    queue.drain(&own);
    if (folder_ < 0)
        return false;
    changed_ = !own.renamed || own.changedAfter;
    return !changed_;
}

bool ChangeWatch::takeNewCompanions() {
    if (folder_ < 0)
        return true;
    WatchQueue::instance().collect();
    if (folder_ < 0)
        return true;
    bool appeared = companions_;
    companions_ = false;
    return appeared;
}

} // namespace profile
