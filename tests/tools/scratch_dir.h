// A fresh folder for a test's files, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "glyphix-tool-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
    // The names in the folder, to see that nothing was left half-written.
    int entries() const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            (void)entry;
            ++count;
        }
        return count;
    }
    std::filesystem::path path;
};
