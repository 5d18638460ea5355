#include "platform/profile/write_generation.h"

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace profile {

namespace {

constexpr size_t kObjectSize = 4096;

static_assert(std::atomic<uint64_t>::is_always_lock_free,
              "the count is shared between processes and must not need a lock");

// Maps "/glyphix-profile-<uid>", making it at its full size when it is new
// or shorter (a short object would fault when touched). nullptr when shared
// memory is not available. Another process of the same user that shortens
// the object afterwards would make the next read fault; nothing of ours
// ever does.
std::atomic<uint64_t>* mapCounter() {
    char name[64];
    std::snprintf(name, sizeof name, "/glyphix-profile-%u", static_cast<unsigned>(getuid()));
    int fd = shm_open(name, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    struct stat info;
    bool sized = fstat(fd, &info) == 0 && (static_cast<size_t>(info.st_size) >= kObjectSize ||
                                           ftruncate(fd, static_cast<off_t>(kObjectSize)) == 0);
    void* memory =
        sized ? mmap(nullptr, kObjectSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    close(fd);
    if (memory == MAP_FAILED)
        return nullptr;
    return static_cast<std::atomic<uint64_t>*>(memory);
}

std::atomic<uint64_t>* counter() {
    static std::atomic<uint64_t>* const shared = mapCounter();
    return shared;
}

} // namespace

uint64_t currentWriteGeneration() {
    std::atomic<uint64_t>* shared = counter();
    if (shared == nullptr)
        return kNoWriteGeneration;
    uint64_t value = shared->load(std::memory_order_acquire);
    return value == kNoWriteGeneration ? 0 : value;
}

void announceProfileWrite() {
    if (std::atomic<uint64_t>* shared = counter())
        shared->fetch_add(1, std::memory_order_acq_rel);
}

} // namespace profile
