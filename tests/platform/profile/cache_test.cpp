// Reads reuse the parsed file while it is unchanged and see every change,
// whoever made it.
#include "child_process.h"
#include "platform/profile/file_identity.h"
#include "platform/profile/profile_cache.h"
#include "platform/win32.h"
#include "profile_fixture.h"

#include <fstream>
#include <string>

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

TEST_F(ProfileFolder, AWriteByAnotherProcessIsSeenAtTheNextRead) {
    ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "0", "glyphix.ini"));
    for (int i = 1; i <= 30; ++i) {
        ASSERT_EQ(GetPrivateProfileIntA("S", "K", -1, "glyphix.ini"), static_cast<UINT>(i - 1));
        std::string value = std::to_string(i);
        pid_t writer = startChild(
            [&] { return WritePrivateProfileStringA("S", "K", value.c_str(), "glyphix.ini"); });
        ASSERT_TRUE(childSucceeded(writer));
        ASSERT_EQ(GetPrivateProfileIntA("S", "K", -1, "glyphix.ini"), static_cast<UINT>(i));
    }
}

// The hard case for a cache that trusts file times: another program
// rewrites the file in place (same inode), to the same size, within one
// tick of the file system's clock.
TEST_F(ProfileFolder, AnInPlaceRewriteOfTheSameSizeIsSeenAtTheNextRead) {
    for (int i = 0; i < 200; ++i) {
        char digit = static_cast<char>('0' + i % 10);
        {
            std::ofstream out(pathOf("glyphix.ini"), std::ios::binary | std::ios::trunc);
            out << "[S]\nK=" << digit << "\n";
        }
        ASSERT_EQ(readString("S", "K", ""), std::string(1, digit)) << "rewrite " << i;
    }
}

TEST_F(ProfileFolder, ADeletedFileReadsAsMissing) {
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

INSTANTIATE_TEST_SUITE_P(Profile, Freshness, ::testing::ValuesIn(kFreshnessCases));

} // namespace
