#include "platform/profile/file_io.h"

#include "platform/profile/ini_index.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace profile {

namespace {

// Reads until end of file; false on an I/O error or when the file reaches
// the size limit. A read that ends short at the size the status gave is the
// end: asking again would cost a system call to learn nothing (a file that
// grows meanwhile shows as changed at the next check, as any later change).
bool readToEnd(int fd, std::string& text, size_t expected) {
    text.resize(expected + 1);
    size_t used = 0;
    for (;;) {
        if (used == text.size()) {
            if (text.size() >= kMaxProfileBytes)
                return false;
            text.resize(text.size() * 2);
        }
        size_t asked = text.size() - used;
        ssize_t got = read(fd, text.data() + used, asked);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        used += static_cast<size_t>(got);
        if (used == expected && static_cast<size_t>(got) < asked)
            break;
    }
    text.resize(used);
    return used < kMaxProfileBytes;
}

} // namespace

ReadStatus readWholeFile(const char* path, std::string& text, struct stat& info) {
    text.clear();
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Unreadable;
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
              static_cast<unsigned long long>(info.st_size) < kMaxProfileBytes &&
              readToEnd(fd, text, static_cast<size_t>(info.st_size));
    close(fd);
    if (!ok) {
        text.clear();
        return ReadStatus::Unreadable;
    }
    return ReadStatus::Ok;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t put = write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

} // namespace profile
