#include "fuzz/support/scratch_profile.h"

#include "platform/profile/profile_cache.h"
#include "platform/profile/profile_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

struct ScratchFolder {
    std::string folder;
    std::string file;

    ScratchFolder() {
        folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm/glyphix-fuzz-XXXXXX"
                                               : "/tmp/glyphix-fuzz-XXXXXX";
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
