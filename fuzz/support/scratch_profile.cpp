/*
 * Writes the fuzz input to one INI file per process and reads it back. Both directions get the
 * path from a function-local static, so whichever call comes first clears out old folders, makes
 * the new one and points the profile layer at it. Failing to make the folder or write the file
 * aborts, while a file that cannot be opened for reading gives an empty string.
 */
#include "fuzz/support/scratch_profile.h"

#include "platform/profile/profile_cache.h"
#include "platform/profile/profile_file.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr const char* folderPrefix = "glyphix-fuzz-";

// libFuzzer ends some runs without the process's exit handlers (a crash, a
// timeout, the end of a fork-mode job), leaving their folders behind: those
// of processes that are gone are removed here. A folder is named after its
// process: glyphix-fuzz-PID-XXXXXX.
void removeFoldersOfEndedRuns(const std::string& parent) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(parent, error)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(folderPrefix, 0) != 0)
            continue;
        // strtol stops at the dash after the number, so "glyphix-fuzz-412-AbCdEf" gives 412.
        // Without digits it gives 0, which must not reach kill: zero and negative numbers address
        // process groups.
        long pid = std::strtol(name.c_str() + std::strlen(folderPrefix), nullptr, 10);
        // Signal 0 only probes for the process. A failure other than ESRCH, such as EPERM for
        // another user's process, means it still exists, so its folder stays.
        if (pid > 0 && kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), error);
    }
}

struct ScratchFolder {
    std::string folder;
    std::string file;

    ScratchFolder() {
        std::string parent = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        removeFoldersOfEndedRuns(parent);
        folder = parent + "/" + folderPrefix + std::to_string(getpid()) + "-XXXXXX";
        // mkdtemp replaces the Xs in place, so paths may be built from the folder only after this
        // call.
        if (mkdtemp(folder.data()) == nullptr)
            std::abort();
        setProfileLocation((folder + "/").c_str());
        file = folder + "/glyphix.ini";
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

} // namespace

const std::string& scratchProfilePath() {
    static ScratchFolder scratch;
    return scratch.file;
}

void putScratchProfile(const uint8_t* data, size_t size) {
    const std::string& path = scratchProfilePath();
    FILE* out = std::fopen(path.c_str(), "wb");
    bool written = out != nullptr && (size == 0 || std::fwrite(data, 1, size, out) == size);
    // Buffered bytes may reach the file only in fclose, so its result counts as part of the write.
    if (out == nullptr || std::fclose(out) != 0 || !written)
        std::abort();
    profile::forgetCachedProfile(path.c_str());
}

std::string readScratchProfile() {
    std::string bytes;
    FILE* in = std::fopen(scratchProfilePath().c_str(), "rb");
    if (in == nullptr)
        return bytes;
    char block[4096];
    for (size_t got; (got = std::fread(block, 1, sizeof block, in)) > 0;)
        bytes.append(block, got);
    std::fclose(in);
    return bytes;
}
