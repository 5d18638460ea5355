// The watch behind the read cache: it answers "may have changed" for every
// change of its own file's name, whoever makes it, and only for that name;
// and it never claims "unchanged" once it can no longer see.
#include "platform/profile/change_watch.h"
#include "profile_fixture.h"
#include "tests/case_name.h"

#include <filesystem>

namespace {

struct WatchCase {
    const char* what;
    // Gets the test folder and does one thing to it; the field below tells whether the watch has
    // to report that.
    void (*change)(const std::string& folder);
    bool seen;
};

void rewriteInPlace(const std::string& folder) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the watch is asked.
    std::ofstream(folder + "/glyphix.ini", std::ios::trunc) << "[S]\nK=2\n";
}
void replaceByRename(const std::string& folder) {
    // The new file is written under another name first; the rename then puts a different file
    // under the watched name, which itself is never opened for writing.
    std::ofstream(folder + "/new") << "[S]\nK=3\n";
    std::filesystem::rename(folder + "/new", folder + "/glyphix.ini");
}
void removeIt(const std::string& folder) {
    std::filesystem::remove(folder + "/glyphix.ini");
}
void touchAnotherFile(const std::string& folder) {
    // Opening the stream is enough to create the file. Its name begins with the watched name, so a
    // watch that compared just the beginning would answer wrongly.
    std::ofstream(folder + "/glyphix.ini.bak");
}
void changeNothing(const std::string&) {}
// At the end the path leads to the same untouched file again, but the watch must still report a
// change.
void moveTheFolder(const std::string& folder) {
    std::filesystem::rename(folder, folder + "-moved");
    std::filesystem::rename(folder + "-moved", folder);
}

class ChangeWatchCase : public ProfileFolder, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(ChangeWatchCase, AnswersForItsOwnFile) {
    putFile("glyphix.ini", "[S]\nK=1\n");
    // Started after the file is put in place, so that its creation does not count as a change.
    profile::ChangeWatch watch;
    ASSERT_TRUE(watch.start(pathOf("glyphix.ini")));
    // Without this check a watch that reports a change at all times would pass most cases.
    EXPECT_FALSE(watch.mayHaveChanged()) << "nothing happened yet";
    GetParam().change(folder);
    EXPECT_EQ(watch.mayHaveChanged(), GetParam().seen) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeWatchCase,
    ::testing::Values(WatchCase{"rewritten in place", rewriteInPlace, true},
                      WatchCase{"replaced by rename", replaceByRename, true},
                      WatchCase{"removed", removeIt, true},
                      WatchCase{"another file of the folder", touchAnotherFile, false},
                      WatchCase{"nothing", changeNothing, false},
                      WatchCase{"folder moved away and back", moveTheFolder, true}),
    NamedBy<&WatchCase::what>{});

TEST_F(ProfileFolder, AWatchOnALinkIsRefusedSinceItsTargetMayLieElsewhere) {
    putFile("target.ini", "[S]\n");
    std::filesystem::create_symlink(pathOf("target.ini"), pathOf("glyphix.ini"));
    profile::ChangeWatch watch;
    // The link is refused even though its target is in the same folder. After a refused start the
    // answer must be "may have changed", so that a caller reads the file again.
    EXPECT_FALSE(watch.start(pathOf("glyphix.ini")));
    EXPECT_TRUE(watch.mayHaveChanged());
}

} // namespace
