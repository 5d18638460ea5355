// Tells a reader whether a file may have changed since its last look, without
// asking the file system for the file's status: a watch on the file's folder
// collects every change of a name in it (a write, a replacement by rename, a
// removal), whichever process makes it. While the watch's queue stays empty,
// a readiness ring (readiness_ring.h) says so from memory, so a read of an
// unchanged file makes no system call at all; without the ring, checking
// costs one non-blocking read of the queue.
#pragma once

#include "platform/profile/readiness_ring.h"

#include <string>

namespace profile {

class ChangeWatch {
  public:
    ChangeWatch() = default;
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;
    ~ChangeWatch() { stop(); }

    // Starts watching the file at `path`. False when it cannot be watched
    // reliably (no folder, a symbolic link, no watch to be had): then every
    // read must look at the disk.
    bool start(const std::string& path);
    void stop();
    bool running() const { return fd_ >= 0; }

    // True unless the watch proves that nothing can have changed the file
    // since the previous call (or since start). A watch that no longer
    // works (its folder moved, its queue overflowed, a forked child) stops
    // and answers true from then on.
    bool mayHaveChanged();

  private:
    bool drainQueue();

    ReadinessRing ring_; // armed on the queue while the queue is empty
    int fd_ = -1;
    unsigned owner_ = 0; // the process generation (see forks) that made the queue
    std::string name_;
};

} // namespace profile
