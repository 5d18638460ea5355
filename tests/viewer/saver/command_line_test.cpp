// The screensaver's command line as Windows writes it.
#include "viewer/saver/saver_command_line.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Runs a table of command lines through readSaverCommandLine and compares both the mode and the
// window of each result. The table holds windows as plain numbers, which are cast to handles only
// for the comparison, so no real window has to exist.
HWND handle(uintptr_t value) {
    return reinterpret_cast<HWND>(value);
}

struct Case {
    const char* commandLine;
    SaverMode mode;
    // Zero expects a null handle. Rejected lines are held to it too: "/p 12x" must give invalid
    // and null, not a window of 12.
    uintptr_t window;
};

TEST(SaverCommandLine, ReadsWhatWindowsWrites) {
    // Window numbers are decimal, after a colon or a space. A number after /a is dropped, while
    // one after /s makes the line invalid.
    const Case cases[] = {
        {"/s", SaverMode::screen, 0},
        {"/S", SaverMode::screen, 0},
        {"-s", SaverMode::screen, 0},
        {"  /s  ", SaverMode::screen, 0},
        // No argument at all is how Windows asks for the settings.
        {"", SaverMode::settings, 0},
        {nullptr, SaverMode::settings, 0},
        {"/c", SaverMode::settings, 0},
        {"/C:4660", SaverMode::settings, 4660},
        {"/c 4660", SaverMode::settings, 4660},
        {"/p 132470", SaverMode::preview, 132470},
        {"/P:132470", SaverMode::preview, 132470},
        {"/a", SaverMode::password, 0},
        {"/a 77", SaverMode::password, 0},
        // A preview needs its window; nothing else passes for one.
        {"/p", SaverMode::invalid, 0},
        {"/p 0", SaverMode::invalid, 0},
        {"/p -5", SaverMode::invalid, 0},
        {"/p 12x", SaverMode::invalid, 0},
        {"/p 99999999999999999999999", SaverMode::invalid, 0},
        {"/c:nothing", SaverMode::invalid, 0},
        {"/s 5", SaverMode::invalid, 0},
        {"/save", SaverMode::invalid, 0},
        {"/x", SaverMode::invalid, 0},
        {"s", SaverMode::invalid, 0},
        {"/", SaverMode::invalid, 0},
    };
    for (const Case& c : cases) {
        const SaverStart start = readSaverCommandLine(c.commandLine);
        // EXPECT lets the remaining rows run after a mismatch, so the message has to name the row,
        // including the null one.
        EXPECT_EQ(start.mode, c.mode) << (c.commandLine ? c.commandLine : "(null)");
        EXPECT_EQ(start.window, handle(c.window)) << (c.commandLine ? c.commandLine : "(null)");
    }
}

} // namespace
