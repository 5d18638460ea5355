// profile-reference FOLDER JOB ANSWERS: runs the profile job in the file JOB
// (see profile_job.h) on the files of FOLDER through Windows' own profile
// calls and writes the answers to the file ANSWERS. The Linux test runs it
// under Wine and compares its answers with those of platform/profile.
#include "tests/platform/profile_reference/profile_job.h"

#include <cstdio>
#include <string>

namespace {

bool readFile(const char* path, std::string& bytes) {
    FILE* in = std::fopen(path, "rb");
    if (in == nullptr)
        return false;
    char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        bytes.append(chunk, got);
    bool ok = std::ferror(in) == 0;
    std::fclose(in);
    return ok;
}

bool writeFile(const char* path, const std::string& bytes) {
    FILE* out = std::fopen(path, "wb");
    if (out == nullptr)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fclose(out) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: profile-reference FOLDER JOB ANSWERS\n");
        return 2;
    }
    std::string job;
    if (!readFile(argv[2], job)) {
        std::fprintf(stderr, "profile-reference: cannot read the job %s\n", argv[2]);
        return 1;
    }
    if (!writeFile(argv[3], runProfileJob(job, argv[1], '\\'))) {
        std::fprintf(stderr, "profile-reference: cannot write the answers %s\n", argv[3]);
        return 1;
    }
    return 0;
}
