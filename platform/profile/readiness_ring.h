// Learns that a file descriptor has become readable without a system call:
// a poll request handed to the kernel's submission ring posts its completion
// into memory shared with this process. The kernel posts it before the system
// call that caused the change returns to this process's thread, or, for a
// change made by another process, before this process's next system call
// returns (so before any exchange by which the other process could tell this
// one that it is done). Where the kernel offers no such ring (too old, or
// switched off), open() fails and callers ask the descriptor directly.
#pragma once

#include <cstddef>

struct io_uring_sqe;
struct io_uring_cqe;

namespace profile {

class ReadinessRing {
  public:
    ReadinessRing() = default;
    ReadinessRing(const ReadinessRing&) = delete;
    ReadinessRing& operator=(const ReadinessRing&) = delete;
    ~ReadinessRing() { close(); }

    bool open();
    void close();

    // Asks to be told when `fd` is readable (at once when it already is).
    bool arm(int fd);
    // Whether a request is waiting and has not been answered yet: only then
    // does "no answer" prove that the descriptor has stayed unreadable.
    bool waiting();

  private:
    int ringFd_ = -1;
    bool armed_ = false;
    void* rings_ = nullptr; // the submission and completion rings
    size_t ringsSize_ = 0;
    void* completionRing_ = nullptr; // the same as rings_ when the kernel maps both at once
    size_t completionSize_ = 0;
    io_uring_sqe* entries_ = nullptr;
    size_t entriesSize_ = 0;
    unsigned* submitTail_ = nullptr;
    unsigned* submitMask_ = nullptr;
    unsigned* submitArray_ = nullptr;
    unsigned* completeHead_ = nullptr;
    unsigned* completeTail_ = nullptr;
};

} // namespace profile
