#include "platform/profile/writers_lock.h"

#include "platform/kernel/last_error.h"
#include "platform/profile/path_parts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

namespace profile {

namespace {

void pause(std::chrono::microseconds length) {
    timespec wanted{static_cast<time_t>(length.count() / 1000000),
                    static_cast<long>(length.count() % 1000000) * 1000};
    while (nanosleep(&wanted, &wanted) != 0 && errno == EINTR) {
    }
}

enum class Locking { Held, Busy, Refused };

// The lock (its folder's or its file's path) whose holder kept it for a whole
// wait, until this process has it again; empty for none.
std::mutex stuckMutex;
std::string stuckLock;

std::chrono::milliseconds waitFor(const std::string& lockPath) {
    std::lock_guard<std::mutex> guard(stuckMutex);
    return lockPath == stuckLock ? kStuckLockWait : kWritersLockWait;
}

void noteOutcome(const std::string& lockPath, Locking result) {
    std::lock_guard<std::mutex> guard(stuckMutex);
    if (result == Locking::Busy) {
        stuckLock = lockPath;
    } else if (result == Locking::Held && lockPath == stuckLock) {
        stuckLock.clear();
    }
}

// Tries the exclusive lock until it is had or `wait` has passed, pausing
// between tries from 1 ms up to 50 ms. Busy: another holder kept it;
// Refused: the file system refuses the lock (errno tells).
Locking lockWithinWait(int fd, std::chrono::milliseconds wait) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + wait;
    std::chrono::microseconds pauseLength{1000};
    for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Locking::Held;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return Locking::Refused;
        Clock::time_point now = Clock::now();
        if (now >= deadline)
            return Locking::Busy;
        pause(std::min(pauseLength,
                       std::chrono::duration_cast<std::chrono::microseconds>(deadline - now)));
        pauseLength = std::min(pauseLength * 2, std::chrono::microseconds{50000});
    }
}

// The lock of `lockPath` through its open descriptor, waited for as long as
// that lock's holder deserves.
Locking lockOf(int fd, const std::string& lockPath) {
    const Locking result = lockWithinWait(fd, waitFor(lockPath));
    const int reason = errno;
    noteOutcome(lockPath, result);
    errno = reason;
    return result;
}

int openLockFile(const std::string& lockPath) {
    int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        fd = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    return fd;
}

} // namespace

ProfileLock::ProfileLock(const char* path) : fd_(-1) {
    const std::string folder = folderOf(path);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Locking result = fd >= 0 ? lockOf(fd, folder) : Locking::Refused;
    if (result == Locking::Refused) {
        if (fd >= 0)
            close(fd);
        const std::string lockPath = std::string(path) + ".lock";
        fd = openLockFile(lockPath);
        result = fd >= 0 ? lockOf(fd, lockPath) : Locking::Refused;
    }
    if (result == Locking::Held) {
        fd_ = fd;
        return;
    }
    setLastErrorFromErrno(result == Locking::Busy ? EWOULDBLOCK : errno);
    if (fd >= 0)
        close(fd);
}

void ProfileLock::release() {
    if (fd_ >= 0)
        close(fd_); // releases the lock
    fd_ = -1;
}

} // namespace profile
