// The file is the user's: a file they may not write is not replaced, nothing
// of the layer's stays beside it, and a writers' lock that another process
// keeps is waited for only a few seconds, after which the write fails.
#include "child_process.h"
#include "platform/profile/writers_lock.h"
#include "platform/win32.h"
#include "profile_fixture.h"
#include "tests/case_name.h"

#include <chrono>
#include <csignal>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

mode_t modeOf(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

struct ReadOnlyCase {
    const char* what;
    mode_t mode;
    BOOL (*write)();
};

class ReadOnlyFiles : public ProfileFolder, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlyFiles, AreLeftAsTheyAreAndTheWriteFails) {
    const ReadOnlyCase& c = GetParam();
    const std::string before = "[GLYPHIX]\r\nSIZE=5\r\n";
    putFile("glyphix.ini", before);
    EXPECT_EQ(GetPrivateProfileIntA("GLYPHIX", "SIZE", 0, "glyphix.ini"), 5u); // cached
    ASSERT_EQ(chmod(pathOf("glyphix.ini").c_str(), c.mode), 0);
    SetLastError(0);
    EXPECT_FALSE(c.write()) << c.what;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED)) << c.what;
    EXPECT_EQ(fileBytes("glyphix.ini"), before) << c.what;
    EXPECT_EQ(modeOf(pathOf("glyphix.ini")), c.mode) << c.what;
    EXPECT_EQ(namesIn(folder), std::set<std::string>{"glyphix.ini"}) << c.what;

    // Made writable again, the same write goes through.
    ASSERT_EQ(chmod(pathOf("glyphix.ini").c_str(), 0644), 0);
    EXPECT_TRUE(c.write()) << c.what;
    EXPECT_NE(fileBytes("glyphix.ini"), before) << c.what;
}

const ReadOnlyCase kReadOnlyCases[] = {
    {"a changed value", 0444,
     [] { return WritePrivateProfileStringA("GLYPHIX", "SIZE", "7", "glyphix.ini"); }},
    {"a new key, owner may read only", 0400,
     [] { return WritePrivateProfileStringA("GLYPHIX", "VIEW", "1", "glyphix.ini"); }},
    {"a deleted key", 0555,
     [] { return WritePrivateProfileStringA("GLYPHIX", "SIZE", nullptr, "glyphix.ini"); }},
    {"a whole section", 0444,
     [] { return WritePrivateProfileSectionA("MOJI ZAHYO", "ZAHYO1=A\0", "glyphix.ini"); }},
};

INSTANTIATE_TEST_SUITE_P(Profile, ReadOnlyFiles, ::testing::ValuesIn(kReadOnlyCases),
                         NamedBy<&ReadOnlyCase::what>{});

TEST_F(ProfileFolder, WritesLeaveNothingButTheFileInItsFolder) {
    ASSERT_TRUE(WritePrivateProfileStringA("GLYPHIX", "VIEW", "1", "glyphix.ini"));
    ASSERT_TRUE(WritePrivateProfileStringA("GLYPHIX", "VIEW", "2", "glyphix.ini"));
    ASSERT_TRUE(WritePrivateProfileSectionA("MOJI ZAHYO", "ZAHYO1=A\0", "glyphix.ini"));
    ASSERT_TRUE(WritePrivateProfileStringA("GLYPHIX", "VIEW", nullptr, "glyphix.ini"));
    EXPECT_EQ(namesIn(folder), std::set<std::string>{"glyphix.ini"});
}

// The other holder signals through a pipe once it holds the lock, then
// keeps it for `holdMs` (until it is killed, for a long time).
pid_t holdLock(const std::string& path, int holdMs) {
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    pid_t holder = startChild([&] {
        close(ready[0]);
        profile::ProfileLock lock(path.c_str());
        char held = lock.held() ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1)
            return false;
        usleep(static_cast<useconds_t>(holdMs) * 1000);
        return true;
    });
    close(ready[1]);
    char held = 'n';
    bool told = read(ready[0], &held, 1) == 1 && held == 'y';
    close(ready[0]);
    return told ? holder : -1;
}

TEST_F(ProfileFolder, ALockKeptByAnotherProcessIsWaitedForOnlyAFewSeconds) {
    putFile("glyphix.ini", "[GLYPHIX]\r\nSIZE=5\r\n");

    // Let go of soon: the write waits for it and goes through.
    pid_t brief = holdLock(pathOf("glyphix.ini"), 200);
    ASSERT_GT(brief, 0);
    EXPECT_TRUE(WritePrivateProfileStringA("GLYPHIX", "SIZE", "6", "glyphix.ini"));
    EXPECT_TRUE(childSucceeded(brief));
    EXPECT_EQ(fileBytes("glyphix.ini"), "[GLYPHIX]\r\nSIZE=6\r\n");

    // Kept far longer than the wait: the write fails and changes nothing;
    // so do the writes after it, as the viewer's exit makes eight, which
    // wait for that holder no longer, so that all of them fail within about
    // one wait.
    pid_t stubborn = holdLock(pathOf("glyphix.ini"), 60000);
    ASSERT_GT(stubborn, 0);
    const auto start = std::chrono::steady_clock::now();
    for (const char* value : {"7", "8", "9", "10", "11", "12", "13", "14"}) {
        SetLastError(0);
        EXPECT_FALSE(WritePrivateProfileStringA("GLYPHIX", "SIZE", value, "glyphix.ini"));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2 * profile::kWritersLockWait);
    kill(stubborn, SIGKILL);
    waitpid(stubborn, nullptr, 0);
    EXPECT_EQ(fileBytes("glyphix.ini"), "[GLYPHIX]\r\nSIZE=6\r\n");
    EXPECT_EQ(GetPrivateProfileIntA("GLYPHIX", "SIZE", 0, "glyphix.ini"), 6u);

    // A killed holder's lock goes with it, and a holder after it is waited
    // for again.
    EXPECT_TRUE(WritePrivateProfileStringA("GLYPHIX", "SIZE", "8", "glyphix.ini"));
    EXPECT_EQ(GetPrivateProfileIntA("GLYPHIX", "SIZE", 0, "glyphix.ini"), 8u);
    brief = holdLock(pathOf("glyphix.ini"), 200);
    ASSERT_GT(brief, 0);
    EXPECT_TRUE(WritePrivateProfileStringA("GLYPHIX", "SIZE", "9", "glyphix.ini"));
    EXPECT_TRUE(childSucceeded(brief));
    EXPECT_EQ(GetPrivateProfileIntA("GLYPHIX", "SIZE", 0, "glyphix.ini"), 9u);
}

} // namespace
