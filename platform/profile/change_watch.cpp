#include "platform/profile/change_watch.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace profile {

namespace {

// Every way a name in the folder can come to mean other bytes.
constexpr uint32_t kNameEvents =
    IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
// The folder itself went away or the queue lost events: the watch is blind.
constexpr uint32_t kBlindEvents =
    IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED | IN_Q_OVERFLOW;

// A forked child shares its parent's watch queues and must not drain them.
// Counting forks tells a child from its parent without a system call per
// read (which getpid would be).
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

} // namespace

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
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0)
        return false;
    if (inotify_add_watch(fd_, folder.c_str(),
                          kNameEvents | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR) < 0) {
        stop();
        return false;
    }
    owner_ = processGeneration();
    if (owner_ == 0) {
        stop();
        return false;
    }
    if (ring_.open())
        ring_.arm(fd_);
    return true;
}

void ChangeWatch::stop() {
    ring_.close();
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
    owner_ = 0;
}

// Reads every queued event; true when one concerns the file or blinds the watch.
bool ChangeWatch::drainQueue() {
    alignas(inotify_event) char buffer[4096];
    bool changed = false;
    for (;;) {
        ssize_t got = read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            return changed;
        if (got <= 0) {
            stop();
            return true;
        }
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
            const inotify_event* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->mask & kBlindEvents) {
                stop();
                return true;
            }
            if (event->len > 0 && std::strncmp(event->name, name_.c_str(), event->len) == 0 &&
                name_.size() < event->len && event->name[name_.size()] == '\0')
                changed = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

bool ChangeWatch::mayHaveChanged() {
    if (fd_ < 0)
        return true;
    if (owner_ != forkCount.load(std::memory_order_relaxed)) {
        // The queue is shared with the parent that made it: leave its events
        // to the parent (closing drops only this process's reference).
        stop();
        return true;
    }
    // An unanswered request on an empty queue proves that no event came.
    if (ring_.waiting())
        return false;
    bool changed = drainQueue();
    if (fd_ >= 0)
        ring_.arm(fd_);
    return changed;
}

} // namespace profile
