// A test fixture that points the profile layer at "glyphix.ini" in a fresh
// temporary folder, with the viewer's string table registered, the names
// loaded and the settings record back at its start-of-process state.
#pragma once

#include "platform/profile/profile_file.h"
#include "viewer/resources/resources.h"
#include "viewer/settings/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

class IniFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "glyphix-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        iniPath = folder / "glyphix.ini";
        setProfileLocation((folder.string() + "/").c_str());
        registerViewerResources();
        loadKeyNames();
        settings = Settings{};
        startupLoadDone = false;
    }

    void TearDown() override {
        setProfileLocation(nullptr);
        std::filesystem::remove_all(folder);
    }

    // Writes or removes the file behind the profile layer's back, as another
    // program would; the layer's next read must see it.
    void writeIni(const std::string& text) {
        {
            std::ofstream out(iniPath, std::ios::binary);
            out << text;
        }
    }

    void removeIni() { std::filesystem::remove(iniPath); }

    std::string readIni() const {
        std::ifstream in(iniPath, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool iniExists() const { return std::filesystem::exists(iniPath); }

    // The key names of `section` in the order in which the file holds them.
    std::vector<std::string> keysOf(const std::string& section) const {
        std::vector<std::string> keys;
        std::istringstream lines(readIni());
        std::string line;
        bool inSection = false;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (!line.empty() && line[0] == '[') {
                inSection = line == "[" + section + "]";
            } else if (inSection && line.find('=') != std::string::npos) {
                keys.push_back(line.substr(0, line.find('=')));
            }
        }
        return keys;
    }

    std::filesystem::path folder;
    std::filesystem::path iniPath;
};
