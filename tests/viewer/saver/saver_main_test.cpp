// The screensaver's start on what it cannot run: nothing shown, nothing
// written, and an exit code that says so.
#include "platform/win32.h"
#include "tests/viewer/ini_fixture.h"

namespace {

class SaverStart : public IniFileTest {};

TEST_F(SaverStart, EndsAtOnceWithoutAWindowToDrawIn) {
    const struct {
        const char* commandLine;
        int exitCode;
    } cases[] = {
        {"/p 77777", 1}, // no such window
        {"/p", 2},
        {"/q", 2},
        {"/a", 0}, // no password of its own to change
    };
    for (const auto& c : cases) {
        std::string commandLine = c.commandLine;
        EXPECT_EQ(WinMain(GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOWNORMAL),
                  c.exitCode)
            << c.commandLine;
    }
    EXPECT_FALSE(iniExists());
}

} // namespace
