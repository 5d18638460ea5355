// The start code of the Windows program glyphix under Wine: the optional
// library "Ctl3D32.Dll", under its bare name, is found and loaded from the
// program's own folder, and neither found nor loaded when it lies only in the
// current folder; a name with its folder is taken as it stands. (The Wine
// session's prefix, like a current Windows, has no such library in its
// system folder.)
#include "tests/wine/wine_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class WineLibrarySearch : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(openWineSession(GLYPHIX_WINE_SESSION, &session, &error)) << error;
        root = fs::path(session.folder) / ("library-search-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "program");
        fs::create_directories(root / "current");
        fs::copy_file(GLYPHIX_LIBRARY_SEARCH_EXE, root / "program" / "library-search.exe");
    }
    void TearDown() override { fs::remove_all(root); }
    // The program's lines for these names, run in the current folder.
    std::string run(const std::vector<std::string>& names) {
        const WineRun result =
            runUnderWine(session, (root / "program" / "library-search.exe").string(), names, 120,
                         (root / "current").string());
        EXPECT_TRUE(result.finished && result.exitCode == 0) << result.errors;
        std::string lines = result.output;
        lines.erase(std::remove(lines.begin(), lines.end(), '\r'), lines.end());
        return lines;
    }
    WineSession session;
    fs::path root;
};

TEST_F(WineLibrarySearch, TheLibraryIsTakenFromTheProgramsFolder) {
    fs::copy_file(GLYPHIX_CTL3D_STAND_IN, root / "program" / "Ctl3D32.Dll");
    const std::string path = windowsPathOf((root / "program" / "Ctl3D32.Dll").string());
    EXPECT_EQ(run({"Ctl3D32.Dll"}),
              "openfile Ctl3D32.Dll found " + path + "\nload Ctl3D32.Dll found " + path + "\n");
}

TEST_F(WineLibrarySearch, TheCurrentFolderIsNeverSearched) {
    fs::copy_file(GLYPHIX_CTL3D_STAND_IN, root / "current" / "Ctl3D32.Dll");
    const std::string path = windowsPathOf((root / "current" / "Ctl3D32.Dll").string());
    EXPECT_EQ(run({"Ctl3D32.Dll", path}), "openfile Ctl3D32.Dll missing\n"
                                          "load Ctl3D32.Dll missing\n"
                                          "openfile " +
                                              path + " found " + path +
                                              "\n"
                                              "load " +
                                              path + " found " + path + "\n");
    // Loaded once, by its full name only.
    std::ifstream notes(root / "current" / "ctl3d-calls.txt");
    std::string noted((std::istreambuf_iterator<char>(notes)), std::istreambuf_iterator<char>());
    EXPECT_EQ(noted, "load\nunload\n");
}

} // namespace
