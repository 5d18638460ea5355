// Arbitrary bytes as the profile file: reads of numbers, strings and name
// lists, then writes whose results are checked by reading them back.
#include "platform/profile/profile_file.h"
#include "platform/win32.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The folder lives in memory where possible: every write flushes to disk.
// It is removed when the fuzzer exits.
struct FuzzFolder {
    std::string folder;
    std::string file;

    FuzzFolder() {
        folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm/profile-fuzz-XXXXXX"
                                               : "/tmp/profile-fuzz-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr)
            std::abort();
        setProfileLocation((folder + "/").c_str());
        file = folder + "/glyphix.ini";
    }
    ~FuzzFolder() { std::filesystem::remove_all(folder); }
};

const std::string& fuzzFile() {
    static FuzzFolder instance;
    return instance.file;
}

void putFile(const uint8_t* data, size_t size) {
    FILE* out = std::fopen(fuzzFile().c_str(), "wb");
    if (out == nullptr)
        std::abort();
    if (size > 0)
        std::fwrite(data, 1, size, out);
    std::fclose(out);
}

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "profile check failed: %s\n", what);
        std::abort();
    }
}

void readEverything() {
    char small[7];
    char large[512];
    const char* sections[] = {"GLYPHIX", "MOJI ZAHYO", "", " s "};
    const char* keys[] = {"VIEW", "ZAHYO1", "SCREEN_L", "k"};
    for (const char* section : sections) {
        for (const char* key : keys) {
            GetPrivateProfileIntA(section, key, -1, "glyphix.ini");
            DWORD got = GetPrivateProfileStringA(section, key, "ZAHYO-END", large, sizeof large,
                                                 "glyphix.ini");
            check(got < sizeof large && large[got] == '\0', "string within the buffer");
            got = GetPrivateProfileStringA(section, key, "default", small, sizeof small,
                                           "glyphix.ini");
            check(got < sizeof small, "cut string within the buffer");
        }
        DWORD got =
            GetPrivateProfileStringA(section, nullptr, "", small, sizeof small, "glyphix.ini");
        check(got < sizeof small && small[got] == '\0', "key list within the buffer");
    }
    DWORD got = GetPrivateProfileStringA(nullptr, nullptr, "", large, sizeof large, "glyphix.ini");
    check(got < sizeof large && large[got] == '\0', "section list within the buffer");
}

// Looks up every key of every section by the names the lists give.
void readByListedNames() {
    char sections[4096];
    char keys[4096];
    char value[64];
    GetPrivateProfileStringA(nullptr, nullptr, "", sections, sizeof sections, "glyphix.ini");
    for (const char* section = sections; *section != '\0'; section += std::strlen(section) + 1) {
        GetPrivateProfileStringA(section, nullptr, "", keys, sizeof keys, "glyphix.ini");
        for (const char* key = keys; *key != '\0'; key += std::strlen(key) + 1) {
            GetPrivateProfileStringA(section, key, "", value, sizeof value, "glyphix.ini");
            GetPrivateProfileIntA(section, key, 0, "glyphix.ini");
        }
    }
}

void writeAndReadBack() {
    check(WritePrivateProfileStringA("GLYPHIX", "VIEW", "4294967292", "glyphix.ini"),
          "write succeeds");
    check(static_cast<INT>(GetPrivateProfileIntA("GLYPHIX", "VIEW", 0, "glyphix.ini")) == -4,
          "written value reads back");
    check(WritePrivateProfileStringA("GLYPHIX", "VIEW", nullptr, "glyphix.ini"),
          "key delete succeeds");
    check(GetPrivateProfileIntA("GLYPHIX", "VIEW", 5, "glyphix.ini") == 5,
          "deleted key reads as missing");
    check(WritePrivateProfileStringA("MOJI ZAHYO", nullptr, nullptr, "glyphix.ini"),
          "section delete succeeds");
    char buffer[16];
    GetPrivateProfileStringA("MOJI ZAHYO", "ZAHYO1", "gone", buffer, sizeof buffer, "glyphix.ini");
    check(std::strcmp(buffer, "gone") == 0, "deleted section reads as missing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    putFile(data, size);
    forgetProfileCache();
    readEverything();
    readByListedNames();
    writeAndReadBack();
    readEverything();
    return 0;
}
