// Tells a reader whether a file may have changed since its last look, without
// asking the file system for the file's status: a watch on the file's folder
// collects every change of a name in it (a write, a replacement by rename, a
// removal), whichever process makes it. The watches of a process share one
// queue of events, made at the first start and kept for the life of the
// process, so that watching one more file costs one watch on its folder.
// While the queue stays empty, a readiness ring (readiness_ring.h) says so
// from memory, so a read of an unchanged file makes no system call at all;
// without the ring, checking costs one non-blocking read of the queue.
//
// The watches of a process are used one at a time: the read cache calls them
// under its lock.
#pragma once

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
    bool running() const { return folder_ >= 0; }

    // True unless the watch proves that nothing can have changed the file
    // since the previous call (or since start). A watch that no longer
    // works (its folder moved, its queue failed, a forked child) stops and
    // answers true from then on.
    bool mayHaveChanged();

    // After this process renamed its temporary file `temporaryName` (a name
    // in the same folder) over the file: true when the queue shows that
    // rename and no change of the file after it, so that the file holds what
    // was renamed. Every change before the rename is answered by it.
    bool replacedBy(const std::string& temporaryName);

    // Whether a name that begins with the file's name and a dot (as the
    // writers' temporary files do) has come into the folder since
    // the previous call, other than the temporary named to replacedBy; true
    // too when the watch cannot tell (it has just started or stopped).
    bool takeNewCompanions();

  private:
    friend class WatchQueue;

    int folder_ = -1; // the folder's watch descriptor in the queue; -1 when stopped
    bool changed_ = false;
    bool companions_ = true;
    std::string name_;
};

} // namespace profile
