#include "platform/profile/atomic_file.h"

#include "platform/kernel/last_error.h"
#include "platform/profile/file_io.h"
#include "platform/profile/path_parts.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <string>
#include <unistd.h>

namespace profile {

namespace {

constexpr const char* kTemporaryMark = ".tmp-";

// Whether `name` is "<prefix><digits>-<digits>", the form of the names that
// createTemporary makes; no other file is ever taken for a temporary.
bool isTemporaryName(const char* name, const std::string& prefix) {
    if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0)
        return false;
    const char* rest = name + prefix.size();
    size_t pid = std::strspn(rest, "0123456789");
    if (pid == 0 || rest[pid] != '-')
        return false;
    size_t serial = std::strspn(rest + pid + 1, "0123456789");
    return serial > 0 && rest[pid + 1 + serial] == '\0';
}

// getpid is a system call; the number changes only in a forked child.
pid_t processId() {
    static std::atomic<pid_t> pid{getpid()};
    static const bool registered =
        pthread_atfork(nullptr, nullptr, [] { pid.store(getpid()); }) == 0;
    return registered ? pid.load(std::memory_order_relaxed) : getpid();
}

// Opens a new temporary "<file>.tmp-<pid>-<n>" next to the file.
int createTemporary(const char* path, std::string& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = std::string(path) + kTemporaryMark + std::to_string(processId()) + "-" +
               std::to_string(++counter);
        int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Gives the new file the owner and permission bits of the one it replaces,
// changing only what differs; `status` is the new file's and follows.
void keepOwnerAndMode(int fd, const struct stat* previous, struct stat& status) {
    if (previous == nullptr)
        return;
    // Only a privileged writer can give the file back to another owner; for
    // everyone else this fails harmlessly and the mode still applies. A
    // change of owner may clear the set-user-ID bits, so the mode comes after.
    if ((status.st_uid != previous->st_uid || status.st_gid != previous->st_gid) &&
        fchown(fd, previous->st_uid, previous->st_gid) == 0) {
        status.st_uid = previous->st_uid;
        status.st_gid = previous->st_gid;
        status.st_mode &= ~mode_t{06000};
    }
    mode_t wanted = previous->st_mode & 07777;
    if ((status.st_mode & 07777) != wanted && fchmod(fd, wanted) == 0)
        status.st_mode = (status.st_mode & ~mode_t{07777}) | wanted;
}

// The rename is durable only once the folder's entry is on disk as well.
void syncFolder(const char* path) {
    int fd = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

} // namespace

bool replaceFileAtomically(const char* path, std::string_view bytes, const struct stat* previous,
                           ReplacedFile& replaced) {
    std::string temporary;
    int fd = createTemporary(path, temporary);
    if (fd < 0) {
        setLastErrorFromErrno(errno);
        return false;
    }
    bool written = fstat(fd, &replaced.status) == 0;
    if (written) {
        keepOwnerAndMode(fd, previous, replaced.status);
        written = writeAll(fd, bytes) && fsync(fd) == 0;
    }
    int failure = written ? 0 : errno;
    if (close(fd) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (written && rename(temporary.c_str(), path) != 0) {
        written = false;
        failure = errno;
    }
    if (!written) {
        unlink(temporary.c_str());
        setLastErrorFromErrno(failure);
        return false;
    }
    replaced.status.st_size = static_cast<off_t>(bytes.size());
    replaced.temporaryName = baseNameOf(temporary.c_str());
    syncFolder(path);
    return true;
}

void removeStaleTemporaries(const char* path) {
    std::string folder = folderOf(path);
    std::string prefix = std::string(baseNameOf(path)) + kTemporaryMark;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (struct dirent* entry = readdir(dir)) {
        if (isTemporaryName(entry->d_name, prefix))
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

bool mayWriteFile(const char* path, const struct stat& status) {
    if ((status.st_mode & 0222) == 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    if (faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0) {
        setLastErrorFromErrno(errno);
        return false;
    }
    return true;
}

bool makeParentFolders(const char* path) {
    std::string folder = folderOf(path);
    struct stat info;
    if (stat(folder.c_str(), &info) != 0) {
        for (size_t at = 1; at <= folder.size(); ++at) {
            if (at != folder.size() && folder[at] != '/')
                continue;
            std::string part = folder.substr(0, at);
            if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
                setLastErrorFromErrno(errno);
                return false;
            }
        }
        if (stat(folder.c_str(), &info) != 0) {
            setLastErrorFromErrno(errno);
            return false;
        }
    }
    if (!S_ISDIR(info.st_mode)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    return true;
}

} // namespace profile
