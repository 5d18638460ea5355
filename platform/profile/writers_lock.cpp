#include "platform/profile/writers_lock.h"

#include "platform/kernel/last_error.h"
#include "platform/profile/path_parts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

// Tries the exclusive lock until it is had or kWritersLockWait has passed,
// pausing between tries from 1 ms up to 50 ms. Busy: another holder kept it;
// Refused: the file system refuses the lock (errno tells).
Locking lockWithinWait(int fd) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + kWritersLockWait;
    std::chrono::microseconds wait{1000};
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
        pause(
            std::min(wait, std::chrono::duration_cast<std::chrono::microseconds>(deadline - now)));
        wait = std::min(wait * 2, std::chrono::microseconds{50000});
    }
}

int openLockFile(const std::string& lockPath) {
    int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        fd = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    return fd;
}

} // namespace

ProfileLock::ProfileLock(const char* path) : fd_(-1) {
    int fd = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Locking result = fd >= 0 ? lockWithinWait(fd) : Locking::Refused;
    if (result == Locking::Refused) {
        if (fd >= 0)
            close(fd);
        fd = openLockFile(std::string(path) + ".lock");
        result = fd >= 0 ? lockWithinWait(fd) : Locking::Refused;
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
