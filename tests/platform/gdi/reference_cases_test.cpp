// Every reference case, drawn through the GDI calls, must match its
// expected pixels exactly.
#include "tools/gdi-cases/case_file.h"
#include "tools/gdi-cases/case_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Collects the cases of each .cases file directly inside the folder; subfolders are not searched.
// A file that fails to read records a failure with its error, and the loop goes on to the next
// one.
std::vector<GdiCase> loadReferenceCases() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(GLYPHIX_GDI_CASES_DIR)) {
        if (entry.path().extension() == ".cases")
            files.push_back(entry.path());
    }
    // directory_iterator gives its entries in no specified order; sorting keeps the case order the
    // same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<GdiCase> cases;
    for (const auto& file : files) {
        std::string error;
        EXPECT_TRUE(readCaseFile(file.string(), cases, error)) << error;
    }
    return cases;
}

TEST(ReferenceCases, EveryCaseMatchesPixelForPixel) {
    std::vector<GdiCase> cases = loadReferenceCases();
    // With no cases the loop below would compare nothing and the test would pass.
    ASSERT_FALSE(cases.empty()) << "no case files in " << GLYPHIX_GDI_CASES_DIR;
    for (const GdiCase& c : cases) {
        std::vector<std::string> actual = runCase(c);
        EXPECT_EQ(actual, c.expect) << "case " << c.name << "\n" << sideBySide(c.expect, actual);
    }
}

} // namespace
