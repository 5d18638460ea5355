// Writes under the lock and by atomic replacement: a writer killed at any
// moment leaves the old or the new file, and concurrent writers of
// different keys lose nothing.
#include "child_process.h"
#include "platform/win32.h"
#include "profile_fixture.h"

#include <atomic>
#include <csignal>
#include <random>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int temporariesIn(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            ++count;
    }
    return count;
}

TEST_F(ProfileFolder, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    // A large value makes every write take long enough to be killed in the
    // middle of it.
    const std::string filler(300000, 'f');
    ASSERT_TRUE(WritePrivateProfileStringA("S", "FILL", filler.c_str(), "glyphix.ini"));
    ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "0", "glyphix.ini"));
    const std::string head = "[S]\r\nFILL=" + filler + "\r\nK=";
    const std::regex tail("[0-9]+\r\n");
    std::mt19937 random(12345);

    for (int round = 1; round <= 25; ++round) {
        pid_t writer = startChild([&] {
            for (long i = 1;; ++i) {
                std::string value = std::to_string(round * 1000000L + i);
                WritePrivateProfileStringA("S", "K", value.c_str(), "glyphix.ini");
            }
            return true;
        });
        usleep(std::uniform_int_distribution<useconds_t>(1000, 8000)(random));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        std::string bytes = fileBytes("glyphix.ini");
        ASSERT_EQ(bytes.compare(0, head.size(), head), 0) << "round " << round;
        ASSERT_TRUE(std::regex_match(bytes.substr(head.size()), tail)) << "round " << round;
        UINT stored = static_cast<UINT>(std::stoul(bytes.substr(head.size())));
        EXPECT_EQ(GetPrivateProfileIntA("S", "K", -1, "glyphix.ini"), stored);
        EXPECT_LE(temporariesIn(folder), 1) << "only the killed writer may leave a temporary";
    }

    // A file of the user's that only looks like a temporary stays.
    putFile("glyphix.ini.tmp-notes", "mine");
    ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "77", "glyphix.ini"));
    EXPECT_EQ(GetPrivateProfileIntA("S", "K", -1, "glyphix.ini"), 77u);
    EXPECT_EQ(temporariesIn(folder), 1) << "a later write clears what killed writers left, "
                                           "and only that";
    EXPECT_EQ(fileBytes("glyphix.ini.tmp-notes"), "mine");
}

TEST_F(ProfileFolder, TwoProcessesWritingTheirOwnKeysLoseNothing) {
    constexpr int kWrites = 1000;
    constexpr int kKeys = 25;
    auto writer = [](const char* prefix) {
        return [prefix] {
            bool ok = true;
            for (int i = 0; i < kWrites; ++i) {
                std::string key = prefix + std::to_string(i % kKeys);
                ok = WritePrivateProfileStringA("SHARED", key.c_str(), std::to_string(i).c_str(),
                                                "glyphix.ini") &&
                     ok;
            }
            return ok;
        };
    };
    pid_t first = startChild(writer("A"));
    pid_t second = startChild(writer("B"));

    // Meanwhile every read must find a whole file in which no key has gone
    // back to an older value.
    int lastA = -1;
    int lastB = -1;
    for (int i = 0; i < 2000; ++i) {
        int a = static_cast<INT>(GetPrivateProfileIntA("SHARED", "A0", -1, "glyphix.ini"));
        int b = static_cast<INT>(GetPrivateProfileIntA("SHARED", "B0", -1, "glyphix.ini"));
        ASSERT_GE(a, lastA);
        ASSERT_GE(b, lastB);
        lastA = a;
        lastB = b;
    }
    ASSERT_TRUE(childSucceeded(first));
    ASSERT_TRUE(childSucceeded(second));

    for (const char* prefix : {"A", "B"}) {
        for (int k = 0; k < kKeys; ++k) {
            std::string key = prefix + std::to_string(k);
            EXPECT_EQ(GetPrivateProfileIntA("SHARED", key.c_str(), -1, "glyphix.ini"),
                      static_cast<UINT>(kWrites - kKeys + k))
                << key;
        }
    }
    EXPECT_EQ(temporariesIn(folder), 0);
}

} // namespace
