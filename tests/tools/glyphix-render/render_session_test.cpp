// One run of the viewer on the off-screen window: the clock each step sees
// and the size the window takes.
#include "tools/glyphix-render/render_session.h"

#include "platform/profile/profile_file.h"
#include "tests/tools/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs the viewer off screen and compares the clock and window rectangle seen along the way with
// what the settings and RenderRun ask for. The fixture's runWith writes the settings file, points
// the profile layer at it and calls runRender, which calls record after the paint and after every
// tick. Each call adds one entry to both lists, so index 0 is the state after the paint.
struct Seen {
    std::vector<DWORD> ticks; // GetTickCount after the paint and after every tick
    std::vector<RECT> windows;
};

bool record(int, HWND window, void* context) {
    auto* seen = static_cast<Seen*>(context);
    seen->ticks.push_back(GetTickCount());
    RECT rect{};
    GetWindowRect(window, &rect);
    seen->windows.push_back(rect);
    return true;
}

class RenderSession : public ::testing::Test {
  protected:
    // The profile location outlives a test, so it is cleared here, before `dir` is destroyed and
    // its folder removed.
    void TearDown() override { setProfileLocation(nullptr); }
    Seen runWith(const std::string& ini, const RenderRun& run) {
        std::string path = dir.file("glyphix.ini");
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the viewer reads it. Each call replaces the previous case's file.
        std::ofstream(path, std::ios::binary) << ini;
        setProfileLocation(path.c_str());
        Seen seen;
        EXPECT_TRUE(runRender(run, record, &seen));
        return seen;
    }
    ScratchDir dir;
};

TEST_F(RenderSession, ClockStartsAtStartAndStepsPerTick) {
    struct Case {
        const char* what;
        const char* ini;
        bool clockGiven;
        uint32_t start, step;
        std::vector<DWORD> expected;
    };
    // Without a given clock the zeros for start and step are not used. Ticks wrap at 32 bits:
    // 4294967294 + 4 gives 2, and an interval of -1 counts down by one from 0.
    const Case cases[] = {
        {"the file's interval", "[GLYPHIX]\nTIMER=40\n", false, 0, 0, {0, 40, 80}},
        {"the default interval", "", false, 0, 0, {0, 55, 110}},
        {"a given clock", "[GLYPHIX]\nTIMER=40\n", true, 1000, 7, {1000, 1007, 1014}},
        {"the counter wraps", "", true, 4294967290u, 4, {4294967290u, 4294967294u, 2}},
        {"a negative interval as its 32-bit value",
         "[GLYPHIX]\nTIMER=-1\n",
         false,
         0,
         0,
         {0, 4294967295u, 4294967294u}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderRun run;
        run.width = 64;
        run.height = 48;
        run.frames = 2;
        run.clockGiven = c.clockGiven;
        run.clockStart = c.start;
        run.clockStep = c.step;
        EXPECT_EQ(runWith(c.ini, run).ticks, c.expected);
    }
}

TEST_F(RenderSession, WindowTakesTheGivenSizeOrTheFilesRectangle) {
    // The height is beyond the largest window, so the second run shows the limit, while the first
    // shows that a given size replaces the file's but keeps its position.
    const char ini[] = "[GLYPHIX]\nSCREEN_L=12\nSCREEN_T=34\nSCREEN_W=300\nSCREEN_H=99999\n";
    RenderRun forced;
    forced.width = 64;
    forced.height = 48;
    RECT placed = runWith(ini, forced).windows.at(0);
    EXPECT_EQ(placed.left, 12);
    EXPECT_EQ(placed.top, 34);
    EXPECT_EQ(placed.right - placed.left, 64);
    EXPECT_EQ(placed.bottom - placed.top, 48);

    RECT saved = runWith(ini, RenderRun{}).windows.at(0);
    EXPECT_EQ(saved.right - saved.left, 300);
    EXPECT_EQ(saved.bottom - saved.top, 4096); // the largest window the layer makes
}

} // namespace
