// Every reference case, drawn through the GDI calls, must match its
// expected pixels exactly.
#include "reference_cases.h"
#include "tools/gdi-cases/case_run.h"

#include <gtest/gtest.h>

namespace {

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
