// The Windows build's resources, made from viewer/resources as a resource
// script, against the same definitions as the Linux build registers them:
// resource-dump.exe lists what Windows' own calls find under Wine, and that
// is what the user layer finds here.
#include "tests/wine/wine_program.h"

#include "platform/win32.h"
#include "viewer/resources/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Every string of the table as resource-dump lists it.
std::string stringsHere() {
    registerViewerResources();
    std::string listing;
    for (UINT id = 0; id <= 0xFFFF; ++id) {
        char text[4096];
        if (LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof text) > 0) {
            listing += "string " + std::to_string(id) + " " + text + "\n";
        }
    }
    return listing;
}

std::string withoutCarriageReturns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

TEST(WineResources, StringTableIsTheLinuxBuildsOwn) {
    WineSession session;
    std::string error;
    ASSERT_TRUE(openWineSession(GLYPHIX_WINE_SESSION, &session, &error)) << error;
    const WineRun run = runUnderWine(session, GLYPHIX_RESOURCE_DUMP_EXE, {}, 120);
    ASSERT_TRUE(run.finished) << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(withoutCarriageReturns(run.output), stringsHere());
}

} // namespace
