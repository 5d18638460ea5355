// Shapes whose points lie far off, read from the file and drawn by the whole
// viewer: the loader keeps them, and layout, projection, occlusion test and
// painters turn them into a picture without any undefined step (which the
// sanitizer build checks on every run here).
#include "tools/glyphix-render/render_session.h"

#include "platform/gdi/trace.h"
#include "platform/profile/profile_file.h"
#include "tests/tools/scratch_dir.h"
#include "viewer/render/scene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

bool keepGoing(int, HWND, void*) {
    return true;
}

void collect(const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

class FarShapes : public ::testing::Test {
  protected:
    void TearDown() override {
        gdiSetTraceSink(nullptr, nullptr);
        setProfileLocation(nullptr);
    }

    // The trace of the paint and `frames` ticks of a width x height window.
    std::vector<std::string> render(const std::string& ini, int width, int height,
                                    uint32_t frames) {
        std::string path = dir.file("glyphix.ini");
        std::ofstream(path, std::ios::binary) << ini;
        setProfileLocation(path.c_str());
        std::vector<std::string> lines;
        gdiSetTraceSink(collect, &lines);
        RenderRun run;
        run.width = width;
        run.height = height;
        run.frames = frames;
        EXPECT_TRUE(runRender(run, keepGoing, nullptr));
        gdiSetTraceSink(nullptr, nullptr);
        return lines;
    }

    ScratchDir dir;
};

// The lines of tick `n`, its "tick" line left out.
std::vector<std::string> tickLines(const std::vector<std::string>& lines, int n) {
    std::vector<std::string> tick;
    bool inTick = false;
    for (const std::string& line : lines) {
        if (line.rfind("tick ", 0) == 0 || line == "paint") {
            inTick = line == "tick " + std::to_string(n);
            continue;
        }
        if (inTick) {
            tick.push_back(line);
        }
    }
    return tick;
}

int linesStartingWith(const std::vector<std::string>& lines, const std::string& kind) {
    int count = 0;
    for (const std::string& line : lines) {
        count += line.rfind(kind + " ", 0) == 0 ? 1 : 0;
    }
    return count;
}

// A triangle of the points (10000, -30), (-40, -30) and (0, 40) with every
// other setting at its default: sizes 10, thickness 3 (H = 30), view tilt 1
// but the centre at the window's middle, so no tilt, and blue. At angle 0
// the front points land at (x, y) / 0.955, truncated: (10471, -31),
// (-41, -31), (0, 41), the back ones at (x, y) / 1.045. The box reaches past
// half the width, so it spans -320 ... 320, and vertically -31 ... 41: a
// frame 641 x 73 at (320 - 320, 240 - 41). No wall faces the viewer at angle
// 0; the front cap is the triangle shifted by (320, 41), y turned over, and
// the far corner pressed onto the frame's right edge.
TEST_F(FarShapes, WideTriangleDrawsAsItsPointsSay) {
    const std::string ini = "[MOJI ZAHYO]\n"
                            "ZAHYO1=TRI,3,0,1,0,0,0,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                            "0,0,0,0,10000,-30,-40,-30,0,40\n"
                            "[GLYPHIX]\nOPTIONA1=1\nOPTIONN=1\n";
    const std::vector<std::string> lines = render(ini, 640, 480, 1);
    EXPECT_EQ(tickLines(lines, 1), (std::vector<std::string>{
                                       "frame 641 73 0 199",
                                       "polygon 000000 0 0 641 0 641 73 0 73",
                                       "region 0000ff 1 4 641 72 279 72 320 0 641 72",
                                       "line 641 72 279 72",
                                       "line 279 72 320 0",
                                       "line 320 0 641 72",
                                   }));
}

struct FarCase {
    const char* what;
    std::string points; // the record's point count, header, contours and points
    int32_t pointCount;
    const char* settings;
};

// A record's fields after its name: N, h0..h5, the contour pairs of `ranges`
// (the rest of the 13 pairs zero) and the points.
std::string recordFields(int n, int contours, const std::string& ranges, const std::string& xy) {
    std::string text = std::to_string(n) + ",1,1,0,0,0," + std::to_string(contours) + "," + ranges;
    for (int c = contours; c < 13; ++c) {
        text += ",0,0";
    }
    return text + "," + xy;
}

std::string triangleAt(const std::string& v) {
    return recordFields(3, 1, "1,3", v + ",-30,-40,-30,0,40");
}

std::string tallL(const std::string& v) {
    return recordFields(6, 1, "1,6", "0,0,20,0,20,10,10,10,10," + v + ",0," + v);
}

std::string squareWithFarCorner(const std::string& v) {
    return recordFields(8, 2, "1,4,5,8",
                        v + "," + v + ",40,-40,-40,-40,-40,40,20,20,20,-20,-20,-20,-20,20");
}

// Coordinates of 9999, 10000 and the end of the 32-bit range, in shapes that
// take every path of the renderer: convex (hull walls only), concave (walls
// ordered by the occlusion test) and with a hole; in place and travelling,
// tilted, each turning about its own axis, scaled up.
TEST_F(FarShapes, EveryAngleDrawsWithoutFault) {
    const char* const inPlace = "OPTIONN=1\nVIEW=9\n";
    const char* const travel = "OPTIONN=2\nOPTIONA2=1\nOPTIONP=2\nVIEW=9\nKAITEN=1\nHABAJIDO=0\n"
                               "HABA=30\n";
    const char* const large = "OPTIONN=1\nSIZE=50\nSIZEY=50\nBKMODE=0\n";
    std::vector<FarCase> cases;
    for (const char* v : {"9999", "10000", "2147483647"}) {
        cases.push_back({v, triangleAt(v), 3, inPlace});
        cases.push_back({v, tallL(v), 6, travel});
        cases.push_back({v, squareWithFarCorner(v), 8, large});
    }
    for (const FarCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.points);
        const std::string ini = "[MOJI ZAHYO]\nZAHYO1=FAR," + c.points +
                                "\n[GLYPHIX]\nOPTIONA1=1\n" + "STEPRAG=9\n" + c.settings;
        const std::vector<std::string> lines = render(ini, 160, 120, 40);
        EXPECT_EQ(scene.pointCount[1], c.pointCount);
        EXPECT_EQ(linesStartingWith(lines, "frame"), 40);
        EXPECT_GT(linesStartingWith(lines, "region"), 0);
    }
}

} // namespace
