/*
 * Submits poll requests to an io_uring and learns of an answer by comparing two counters in shared
 * memory. open() maps the rings and keeps pointers to the counters, arm() submits a request with
 * one system call, and waiting() makes none. An answer uses the request up, so arm() is needed
 * again once waiting() has returned false.
 */
#include "platform/profile/readiness_ring.h"

#include <cstring>
#include <linux/io_uring.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace profile {

namespace {

constexpr unsigned kEntries = 2;

template <typename T> T* at(void* base, unsigned offset) {
    return reinterpret_cast<T*>(static_cast<char*>(base) + offset);
}

void* mapRing(int fd, size_t size, off_t offset) {
    void* map = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd, offset);
    return map == MAP_FAILED ? nullptr : map;
}

} // namespace

bool ReadinessRing::open() {
    close();
    io_uring_params params;
    std::memset(&params, 0, sizeof params);
    long fd = syscall(__NR_io_uring_setup, kEntries, &params);
    if (fd < 0)
        return false;
    ringFd_ = static_cast<int>(fd);
    size_t submitSize = params.sq_off.array + params.sq_entries * sizeof(unsigned);
    size_t completeSize = params.cq_off.cqes + params.cq_entries * sizeof(io_uring_cqe);
    bool single = (params.features & IORING_FEAT_SINGLE_MMAP) != 0;
    // A single mapping holds both rings, so it has to reach the end of the longer one.
    ringsSize_ = single && completeSize > submitSize ? completeSize : submitSize;
    rings_ = mapRing(ringFd_, ringsSize_, IORING_OFF_SQ_RING);
    if (rings_ != nullptr && single) {
        completionRing_ = rings_;
    } else if (rings_ != nullptr) {
        completionSize_ = completeSize;
        completionRing_ = mapRing(ringFd_, completionSize_, IORING_OFF_CQ_RING);
    }
    entriesSize_ = params.sq_entries * sizeof(io_uring_sqe);
    void* entries = mapRing(ringFd_, entriesSize_, IORING_OFF_SQES);
    entries_ = static_cast<io_uring_sqe*>(entries);
    if (rings_ == nullptr || completionRing_ == nullptr || entries_ == nullptr) {
        close();
        return false;
    }
    submitTail_ = at<unsigned>(rings_, params.sq_off.tail);
    submitMask_ = at<unsigned>(rings_, params.sq_off.ring_mask);
    submitArray_ = at<unsigned>(rings_, params.sq_off.array);
    completeHead_ = at<unsigned>(completionRing_, params.cq_off.head);
    completeTail_ = at<unsigned>(completionRing_, params.cq_off.tail);
    return true;
}

// Also cleans up after an open() that failed halfway, and may be called twice: each part is
// checked, then reset. A mapping shared by both rings is unmapped once.
void ReadinessRing::close() {
    if (entries_ != nullptr)
        munmap(entries_, entriesSize_);
    if (completionRing_ != nullptr && completionRing_ != rings_)
        munmap(completionRing_, completionSize_);
    if (rings_ != nullptr)
        munmap(rings_, ringsSize_);
    if (ringFd_ >= 0)
        ::close(ringFd_);
    ringFd_ = -1;
    armed_ = false;
    rings_ = completionRing_ = nullptr;
    entries_ = nullptr;
}

bool ReadinessRing::arm(int fd) {
    armed_ = false;
    if (ringFd_ < 0)
        return false;
    // Answers to earlier requests are of no interest any more.
    __atomic_store_n(completeHead_, __atomic_load_n(completeTail_, __ATOMIC_ACQUIRE),
                     __ATOMIC_RELEASE);
    // Only this side advances the submission tail, so a plain read will do. The counter runs on
    // and the mask picks the slot: with a mask of 1, tail 5 uses slot 1.
    unsigned tail = *submitTail_;
    unsigned index = tail & *submitMask_;
    io_uring_sqe& entry = entries_[index];
    std::memset(&entry, 0, sizeof entry);
    entry.opcode = IORING_OP_POLL_ADD;
    entry.fd = fd;
    entry.poll32_events = POLLIN;
    submitArray_[index] = index;
    // Published after the entry and its slot are filled, or the kernel could take a half-written
    // request.
    __atomic_store_n(submitTail_, tail + 1, __ATOMIC_RELEASE);
    // Submits one request and waits for no completion, so an unreadable `fd` does not block here.
    long submitted = syscall(__NR_io_uring_enter, ringFd_, 1u, 0u, 0u, nullptr, 0ul);
    armed_ = submitted == 1;
    return armed_;
}

bool ReadinessRing::waiting() {
    if (!armed_)
        return false;
    // Only arm() moves the head, so any completion posted since then counts, even one for an
    // earlier request.
    if (__atomic_load_n(completeTail_, __ATOMIC_ACQUIRE) == *completeHead_)
        return true;
    armed_ = false; // answered: readable, or the request ended for another reason
    return false;
}

} // namespace profile
