// The writers' lock of a profile file, which every writer of the file holds
// from its reading of the current text to the rename of the new one, so
// that writers of different keys never lose each other's changes.
//
// It is an exclusive lock on the file's folder itself: the folder exists
// anyway and stays what it is when the file is replaced (the file's own
// inode changes with every replacement), so nothing of the layer's stays
// beside the user's file. The writers of all files in one folder take turns;
// a write takes milliseconds. A lock that another process holds is waited
// for a few seconds at most (kWritersLockWait): a writer that never lets go
// makes the write fail rather than freeze the program. Once a whole wait has
// run out, the process takes the holder for one that does not let go: until
// it has the lock again, each later write waits only kStuckLockWait, so that
// a run of writes (the eight of the viewer's exit, the thirty of its
// settings dialog's OK) fails within a few seconds in all, not each.
//
// On a file system that cannot lock a folder (as NFS), the lock is taken on
// "<file>.lock" beside the file instead: every process meets the same
// refusal there, so all of them agree on where the lock is.
#pragma once

#include "platform/win32.h"

#include <chrono>

namespace profile {

inline constexpr std::chrono::milliseconds kWritersLockWait{3000};
inline constexpr std::chrono::milliseconds kStuckLockWait{50};

class ProfileLock {
  public:
    // Takes the lock of the file at `path`. When it cannot be had within
    // the wait (ERROR_SHARING_VIOLATION) or not at all, held() is false and
    // the thread's last error says why.
    explicit ProfileLock(const char* path);
    ~ProfileLock() { release(); }
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Lets the next writer in before the object goes.
    void release();

  private:
    int fd_;
};

} // namespace profile
