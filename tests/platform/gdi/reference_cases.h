// The project's reference cases (tests/data/gdi-cases), every file of them.
#pragma once

#include "tools/gdi-cases/case_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

// Collects the cases of the ".cases" files directly in the folder, not its subfolders, into one
// list.
inline std::vector<GdiCase> loadReferenceCases() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(GLYPHIX_GDI_CASES_DIR)) {
        if (entry.path().extension() == ".cases")
            files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting keeps the case order stable.
    std::sort(files.begin(), files.end());
    std::vector<GdiCase> cases;
    for (const auto& file : files) {
        std::string error;
        // An unreadable file fails the running test, yet the remaining files still load.
        EXPECT_TRUE(readCaseFile(file.string(), cases, error)) << error;
    }
    return cases;
}
