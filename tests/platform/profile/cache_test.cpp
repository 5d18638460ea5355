// Reads reuse the parsed file while it is unchanged and see every change,
// whoever made it.
#include "child_process.h"
#include "platform/profile/file_identity.h"
#include "platform/profile/profile_cache.h"
#include "platform/win32.h"
#include "profile_fixture.h"
#include "tests/case_name.h"

#include <fstream>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

TEST_F(ProfileFolder, ASettingsLoadOfThirtyEightReadsIndexesTheFileOnce) {
    std::string text = "[GLYPHIX]\r\n";
    for (int i = 0; i < 38; ++i)
        text += "KEY" + std::to_string(i) + "=" + std::to_string(i * 3) + "\r\n";
    putFile("glyphix.ini", text);

    unsigned long before = profile::profileIndexBuilds();
    for (int i = 0; i < 38; ++i) {
        std::string key = "KEY" + std::to_string(i);
        ASSERT_EQ(GetPrivateProfileIntA("GLYPHIX", key.c_str(), -1, "glyphix.ini"),
                  static_cast<UINT>(i * 3));
    }
    EXPECT_EQ(profile::profileIndexBuilds() - before, 1u);
}

// The reader keeps reading while the other process writes, so its cache
// has always just been checked; each write must still be seen by the first
// read after the writer has said it is done: a write through this layer
// (a replacement by rename) and a plain rewrite in place alike.
struct OtherWriter {
    const char* what;
    bool (*write)(const std::string& path, int value);
};

bool writeThroughTheLayer(const std::string&, int value) {
    return WritePrivateProfileStringA("S", "K", std::to_string(value).c_str(), "glyphix.ini");
}

bool writeInPlace(const std::string& path, int value) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "[S]\nK=" << value << "\n";
    return static_cast<bool>(out.flush());
}

class OtherProcess : public ProfileFolder, public ::testing::WithParamInterface<OtherWriter> {};

TEST_P(OtherProcess, AWriteIsSeenAtTheNextRead) {
    ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "0", "glyphix.ini"));
    int done[2];
    ASSERT_EQ(pipe(done), 0);
    constexpr int kWrites = 30;
    const std::string path = pathOf("glyphix.ini");
    pid_t writer = startChild([&] {
        for (int i = 1; i <= kWrites; ++i) {
            if (!GetParam().write(path, i))
                return false;
            char byte = 1;
            if (write(done[1], &byte, 1) != 1)
                return false;
        }
        return true;
    });
    close(done[1]);
    for (int seen = 0; seen < kWrites;) {
        GetPrivateProfileIntA("S", "K", -1, "glyphix.ini");
        pollfd ready{done[0], POLLIN, 0};
        if (poll(&ready, 1, 0) != 1)
            continue;
        char byte;
        ASSERT_EQ(read(done[0], &byte, 1), 1);
        ++seen;
        // The writer may already be further on, never behind (a rewrite in
        // place may be caught half-way, empty, which reads as the default).
        INT value = static_cast<INT>(GetPrivateProfileIntA("S", "K", -1, "glyphix.ini"));
        if (value != -1 || GetParam().write == writeThroughTheLayer) {
            ASSERT_GE(value, seen) << GetParam().what;
        }
    }
    close(done[0]);
    EXPECT_TRUE(childSucceeded(writer));
}

INSTANTIATE_TEST_SUITE_P(Writers, OtherProcess,
                         ::testing::Values(OtherWriter{"through the layer", writeThroughTheLayer},
                                           OtherWriter{"in place", writeInPlace}),
                         NamedBy<&OtherWriter::what>{});

// Programs that do not use this layer (here: plain file writes) tell it
// nothing; their changes are still seen by the very next read. The hard
// case for a cache that trusts file times: the file is rewritten in place
// (same inode), to the same size, within one tick of the file system's clock.
TEST_F(ProfileFolder, AnInPlaceRewriteOfTheSameSizeIsSeen) {
    for (int i = 0; i < 100; ++i) {
        char digit = static_cast<char>('0' + i % 10);
        putFile("glyphix.ini", std::string("[S]\nK=") + digit + "\n");
        ASSERT_EQ(readString("S", "K", ""), std::string(1, digit)) << "rewrite " << i;
    }
}

TEST_F(ProfileFolder, AfterForgettingTheCacheADirectChangeIsSeenAtOnce) {
    for (int i = 0; i < 20; ++i) {
        char digit = static_cast<char>('0' + i % 10);
        putFile("glyphix.ini", std::string("[S]\nK=") + digit + "\n");
        forgetProfileCache();
        ASSERT_EQ(readString("S", "K", ""), std::string(1, digit)) << "rewrite " << i;
    }
}

TEST_F(ProfileFolder, ADeletedOrNewFileIsSeen) {
    EXPECT_EQ(GetPrivateProfileIntA("S", "K", 9, "glyphix.ini"), 9u);
    putFile("glyphix.ini", "[S]\nK=1\n");
    ASSERT_EQ(GetPrivateProfileIntA("S", "K", 9, "glyphix.ini"), 1u);
    std::filesystem::remove(pathOf("glyphix.ini"));
    EXPECT_EQ(GetPrivateProfileIntA("S", "K", 9, "glyphix.ini"), 9u);
}

} // namespace

namespace {

struct FreshnessCase {
    const char* what;
    long long modifiedNs;
    long long changedNs;
    long long readAtNs;
    bool trusted;
};

class Freshness : public ::testing::TestWithParam<FreshnessCase> {};

timespec at(long long ns) {
    return {static_cast<time_t>(ns / 1'000'000'000LL), static_cast<long>(ns % 1'000'000'000LL)};
}

TEST_P(Freshness, TimesAreTrustedOnlyOneTickAfterTheLastChange) {
    const FreshnessCase& c = GetParam();
    profile::FileIdentity id{1, 2, 3, at(c.modifiedNs), at(c.changedNs)};
    EXPECT_EQ(profile::timesShowEveryChangeSince(id, c.readAtNs), c.trusted) << c.what;
}

constexpr long long kSecond = 1'000'000'000LL;
constexpr long long kMs = 1'000'000LL;

const FreshnessCase kFreshnessCases[] = {
    {"read long after the change", 100 * kSecond + 5 * kMs, 100 * kSecond + 5 * kMs, 101 * kSecond,
     true},
    {"read within the tick of the change", 100 * kSecond + 5 * kMs, 100 * kSecond + 5 * kMs,
     100 * kSecond + 10 * kMs, false},
    {"status change later than modification", 100 * kSecond + 5 * kMs, 100 * kSecond + 900 * kMs,
     100 * kSecond + 910 * kMs, false},
    {"whole-second times: two-second tick", 100 * kSecond, 100 * kSecond, 101 * kSecond, false},
    {"whole-second times read later", 100 * kSecond, 100 * kSecond, 102 * kSecond, true},
    {"time in the future (clock skew)", 200 * kSecond + 1, 200 * kSecond + 1, 100 * kSecond, false},
};

INSTANTIATE_TEST_SUITE_P(Profile, Freshness, ::testing::ValuesIn(kFreshnessCases),
                         NamedBy<&FreshnessCase::what>{});

} // namespace
