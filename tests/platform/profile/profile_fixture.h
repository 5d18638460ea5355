// A private temporary folder that the profile layer points at for the
// duration of one test, with helpers to put bytes into files and take them
// out again.
#pragma once

#include "platform/profile/profile_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class ProfileFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "profile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        setProfileLocation((folder + "/").c_str());
    }

    void TearDown() override {
        setProfileLocation(nullptr);
        std::filesystem::remove_all(folder);
    }

    std::string pathOf(const std::string& name) const { return folder + "/" + name; }

    // Writes a file behind the profile layer's back, as a program that does
    // not use it would; the layer's next read must see it.
    void putFile(const std::string& name, const std::string& bytes) const {
        std::ofstream out(pathOf(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::string fileBytes(const std::string& name) const {
        std::ifstream in(pathOf(name), std::ios::binary | std::ios::ate);
        std::string bytes(in ? static_cast<size_t>(in.tellg()) : 0, '\0');
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(pathOf(name)); }

    std::string folder;
};

// GetPrivateProfileStringA into a generous buffer, as a std::string.
std::string readString(const char* section, const char* key, const char* fallback,
                       const char* file = "glyphix.ini");
