// Where the bare name "glyphix.ini" and other file names lead.
#include "platform/win32.h"
#include "profile_fixture.h"
#include "tests/case_name.h"

#include <sys/stat.h>

namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
  public:
    // A null value removes the variable. The name is kept as a pointer and must outlive the
    // object, which the string literals used here do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        // Tells an unset variable from one set to an empty text, so that the destructor can bring
        // back either state.
        hadOld_ = old != nullptr;
        // The old value is copied because setenv may overwrite or release the text that getenv
        // points to.
        if (hadOld_)
            old_ = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (hadOld_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    bool hadOld_;
    std::string old_;
};

struct DefaultCase {
    const char* what;
    const char* xdgConfigHome; // relative to the test folder unless it is "" or nullptr
    const char* expectedFile;  // relative to the test folder
};

class DefaultLocation : public ProfileFolder, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultLocation, IsTheConfigFolderMadeAtTheFirstWrite) {
    const DefaultCase& c = GetParam();
    // A leading slash puts the value inside the test folder: "/xdg/conf" becomes the folder
    // followed by /xdg/conf. "relative/conf" is passed as it stands. Null and "" both give an
    // empty string here and are told apart below, where null unsets the variable.
    std::string xdg = c.xdgConfigHome == nullptr   ? std::string()
                      : c.xdgConfigHome[0] == '\0' ? std::string()
                      : c.xdgConfigHome[0] == '/'  ? folder + c.xdgConfigHome
                                                   : c.xdgConfigHome;
    // The fallback under .config is looked for in HOME, so this keeps the test out of the real
    // user's settings.
    ScopedEnv home("HOME", folder.c_str());
    ScopedEnv config("XDG_CONFIG_HOME", c.xdgConfigHome == nullptr ? nullptr : xdg.c_str());
    // Takes back the location that the fixture's SetUp has set; otherwise the two variables would
    // have no say.
    setProfileLocation(nullptr);

    // The read comes before the first write, while neither file nor folder exists, to show that
    // reading makes neither.
    EXPECT_EQ(GetPrivateProfileIntA("GLYPHIX", "VIEW", 1, "glyphix.ini"), 1u);
    EXPECT_FALSE(std::filesystem::exists(pathOf(c.expectedFile).c_str()))
        << "a read created the file";
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(pathOf(c.expectedFile)).parent_path()))
        << "a read created the folder";

    // None of the folders on the way exist yet, so the write has to make the whole chain, such as
    // xdg, conf and glyphix.
    ASSERT_TRUE(WritePrivateProfileStringA("GLYPHIX", "VIEW", "7", "glyphix.ini")) << c.what;
    EXPECT_EQ(fileBytes(c.expectedFile), "[GLYPHIX]\r\nVIEW=7\r\n") << c.what;
    EXPECT_EQ(GetPrivateProfileIntA("GLYPHIX", "VIEW", 1, "glyphix.ini"), 7u) << c.what;
}

// An empty or relative XDG_CONFIG_HOME counts as unset, so the last three cases expect the same
// file.
const DefaultCase kDefaultCases[] = {
    {"XDG_CONFIG_HOME set", "/xdg/conf", "xdg/conf/glyphix/glyphix.ini"},
    {"XDG_CONFIG_HOME unset", nullptr, ".config/glyphix/glyphix.ini"},
    {"XDG_CONFIG_HOME empty", "", ".config/glyphix/glyphix.ini"},
    {"XDG_CONFIG_HOME relative", "relative/conf", ".config/glyphix/glyphix.ini"},
};

INSTANTIATE_TEST_SUITE_P(Profile, DefaultLocation, ::testing::ValuesIn(kDefaultCases),
                         NamedBy<&DefaultCase::what>{});

TEST_F(ProfileFolder, ALocationFileServesEveryBareName) {
    // Without a slash at the end the location is a file, not a folder as in the fixture. Both
    // names below lead to it, so L joins K in one section.
    setProfileLocation(pathOf("one.ini").c_str());
    ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "1", "glyphix.ini"));
    ASSERT_TRUE(WritePrivateProfileStringA("S", "L", "2", "other.ini"));
    EXPECT_EQ(fileBytes("one.ini"), "[S]\r\nK=1\r\nL=2\r\n");
    EXPECT_FALSE(exists("glyphix.ini"));
}

TEST_F(ProfileFolder, ANameWithASlashIsAPath) {
    std::string path = pathOf("elsewhere.ini");
    ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "v", path.c_str()));
    EXPECT_EQ(readString("S", "K", "", path.c_str()), "v");
    // The bare name still leads to glyphix.ini in the test folder, which the write to the other
    // path must not have touched.
    EXPECT_EQ(readString("S", "K", "none"), "none");
    EXPECT_EQ(fileBytes("elsewhere.ini"), "[S]\r\nK=v\r\n");
}

TEST_F(ProfileFolder, NoFileNameReadsTheDefaultAndWritesNothing) {
    EXPECT_EQ(readString("S", "K", "d", ""), "d");
    EXPECT_EQ(GetPrivateProfileIntA("S", "K", 3, nullptr), 3u);
    EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "v", nullptr));
    EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "v", ""));
}

TEST_F(ProfileFolder, ReplacingKeepsPermissionsAndSymbolicLinks) {
    putFile("real.ini", "[S]\nK=1\n");
    // Differs from the 0644 that a new file gets under the umask 022, so a file made afresh
    // without copying the mode would show.
    chmod(pathOf("real.ini").c_str(), 0640);
    std::filesystem::create_symlink(pathOf("real.ini"), pathOf("glyphix.ini"));

    ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "2", "glyphix.ini"));

    // Renaming a new file over the link's own name would destroy the link; the replacement has to
    // happen at its target.
    EXPECT_TRUE(std::filesystem::is_symlink(pathOf("glyphix.ini")));
    EXPECT_EQ(fileBytes("real.ini"), "[S]\nK=2\n");
    struct stat info;
    ASSERT_EQ(stat(pathOf("real.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(ProfileFolder, ANewFileGetsTheUsualPermissions) {
    // The umask belongs to the process and is set here so that the result does not depend on who
    // runs the tests: 0666 without the bits of 022 is 0644.
    mode_t old = umask(022);
    ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "1", "glyphix.ini"));
    umask(old);
    struct stat info;
    ASSERT_EQ(stat(pathOf("glyphix.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

} // namespace
