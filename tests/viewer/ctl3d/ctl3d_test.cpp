// The optional library at the viewer's start and end: absent, in the
// program's own folder (under any case of its name), or only in the current
// folder, where it is never loaded.
#include "platform/kernel/module_search.h"
#include "platform/user/window_store.h"
#include "tests/platform/user/recording_presenter.h"
#include "tests/viewer/ini_fixture.h"
#include "viewer/shell/shell_state.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Closes the viewer's window once its loop waits, as the user would.
void closeMainWindow() {
    int classIndex = findWindowClass("GLYPHIX");
    for (const UserWindow& record : userWindows) {
        if (record.used && record.classIndex == classIndex) {
            PostMessageA(windowHandle(record), WM_SYSCOMMAND, SC_CLOSE, 0);
        }
    }
}

class Ctl3d : public IniFileTest {
  protected:
    void SetUp() override {
        IniFileTest::SetUp();
        programFolder = folder / "program";
        currentFolder = folder / "current";
        std::filesystem::create_directories(programFolder);
        std::filesystem::create_directories(currentFolder);
        setProgramFolder(programFolder.c_str());
        resetShellState();
        previousFolder = std::filesystem::current_path();
    }
    void TearDown() override {
        std::filesystem::current_path(previousFolder);
        setProgramFolder(nullptr);
        IniFileTest::TearDown();
    }
    // The library under `name` in `where`, held open by the test so that
    // its notes outlive the viewer's FreeLibrary.
    void* placeLibrary(const std::filesystem::path& where, const char* name) {
        std::filesystem::copy_file(CTL3D_TEST_LIBRARY, where / name);
        return dlopen((where / name).c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    int runViewer() {
        RecordingPresenter presenter;
        presenter.steps.push_back(closeMainWindow);
        HINSTANCE instance = GetModuleHandleA(nullptr);
        return WinMain(instance, nullptr, const_cast<char*>(""), SW_SHOWNORMAL);
    }
    std::filesystem::path programFolder, currentFolder, previousFolder;
};

std::string expectedCalls() {
    char instance[32];
    std::snprintf(instance, sizeof instance, "%p", static_cast<void*>(GetModuleHandleA(nullptr)));
    std::string i = instance;
    return "register " + i + ";subclass " + i + ";unregister " + i + ";";
}

TEST_F(Ctl3d, AbsentLeavesTheDialogsPlain) {
    EXPECT_EQ(runViewer(), 0);
    EXPECT_EQ(shellState.ctl3dAvailable, 0);
    EXPECT_EQ(shellState.ctl3dRegistered, 0);
    EXPECT_EQ(shellState.ctl3dModule, nullptr);
}

TEST_F(Ctl3d, InTheProgramFolderIsRegisteredSubclassedAndUnregisteredAtTheEnd) {
    for (const char* name : {"Ctl3D32.Dll", "CTL3D32.DLL"}) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(programFolder);
        std::filesystem::create_directories(programFolder);
        resetShellState();
        void* held = placeLibrary(programFolder, name);
        ASSERT_NE(held, nullptr) << dlerror();
        std::string before = reinterpret_cast<const char* (*)()>(dlsym(held, "ctl3dCalls"))();
        EXPECT_EQ(runViewer(), 0);
        EXPECT_EQ(shellState.ctl3dAvailable, 1);
        EXPECT_EQ(shellState.ctl3dRegistered, 1);
        std::string calls = reinterpret_cast<const char* (*)()>(dlsym(held, "ctl3dCalls"))();
        EXPECT_EQ(calls.substr(before.size()), expectedCalls());
        dlclose(held);
    }
}

TEST_F(Ctl3d, OnlyInTheCurrentFolderIsNeverLoaded) {
    std::filesystem::copy_file(CTL3D_TEST_LIBRARY, currentFolder / "Ctl3D32.Dll");
    std::filesystem::current_path(currentFolder);
    EXPECT_EQ(runViewer(), 0);
    EXPECT_EQ(shellState.ctl3dAvailable, 0);
    EXPECT_EQ(dlopen((currentFolder / "Ctl3D32.Dll").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    OFSTRUCT found;
    EXPECT_EQ(OpenFile("Ctl3D32.Dll", &found, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(LoadLibraryA("Ctl3D32.Dll"), nullptr);
    // Named with its folder, the file is found where it is.
    std::string path = (currentFolder / "Ctl3D32.Dll").string();
    EXPECT_NE(OpenFile(path.c_str(), &found, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(std::string(found.szPathName), path);
}

} // namespace
