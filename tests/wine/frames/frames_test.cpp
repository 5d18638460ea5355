// The viewer built for Windows against glyphix-render: glyphix-frames.exe
// runs the viewer's window creation, paint and ticks under Wine, whose own
// USER and GDI draw on a window of the session's screen, and its frames
// equal those of glyphix-render for the same file, clock and size, pixel for
// pixel. The Windows program reads the file where the viewer keeps it on
// Windows, the user's application-data folder.
#include "tests/case_name.h"
#include "tests/wine/wine_program.h"
#include "tools/glyphix-render/options.h"
#include "tools/glyphix-render/png_io.h"
#include "tools/glyphix-render/render_session.h"

#include "platform/profile/profile_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Scene {
    const char* name;
    const char* args; // the same command line for both programs
    const char* ini;  // "": no file at all
};

// Steps that meet the whole degrees where the C libraries' sines and cosines
// are off in their last bits (90, 140, 180, 270, 297, 350), travel that
// changes the tilt from tick to tick, windows away from the screen's origin.
const Scene scenes[] = {
    {"black-background", "--size 240x160 --frames 6 --clock 100:55",
     "[GLYPHIX]\nSCREEN_L=40\nSCREEN_T=30\nSTEPRAG=70\nVIEW=2\n"},
    {"after-image", "--size 200x150 --frames 8 --clock 777:55",
     "[GLYPHIX]\nSCREEN_L=300\nSCREEN_T=200\nZANZOU=1\nSTEPRAG=45\nOPTIONN=3\nOPTIONA3=15\n"
     "HABAJIDO=0\nHABA=5\nVIEW=0\n"},
    {"travel-tilt", "--size 260x200 --frames 12 --clock 5000:55",
     "[GLYPHIX]\nSCREEN_L=500\nSCREEN_T=60\nOPTIONP=2\nVIEW=6\nSIZE=6\nSIZEY=6\nSTEPRAG=33\n"
     "SIZEIDO=9\nCOLORS=1\nOPTIONC1=1\nOPTIONC2=5\n"},
    // Shapes with holes in all nine slots, two of them from records whose
    // coordinates are written with fractions and exponents.
    {"nine-with-holes", "--size 480x120 --frames 5 --clock 0:55",
     "[MOJI ZAHYO]\n"
     "ZAHYO1=SQ,8,1,1,0,0,0,2,1,4,5,8,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
     "40.9,40,40,-4e1,-40,-40,-39.99,40,20,20,2e1,-20,-20,-20,-20,20\n"
     "ZAHYO2=A,11,1,1,0,0,0,2,1,8,9,11,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
     "-40,-50,-19,-50,-13,-28,13,-28,19,-50,40,-50,12,50,-12,50,-7,-8,7,-8,0,18\n"
     "ZAHYO3=B,21,1,1,0,0,0,3,1,9,10,15,16,21,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
     "-35,-50,22,-50,35,-37,35,-11,26,-1,32,7,32,39,21,50,-35,50,-15,-30,10,-30,15,-25,"
     "15,-15,10,-10,-15,-10,-15,10,8,10,12,14,12,26,8,30,-15,30\n"
     "ZAHYO4=O,16,1,1,0,0,0,2,1,8,9,16,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
     "-20,-50,20,-50,35,-35,35,35,20,50,-20,50,-35,35,-35,-35,-8.5,-30,8,-30.2,15,-23,"
     "15,23,8,30,-8,30,-15,23,-15,-23\n"
     "ZAHYO-END\n"
     "[GLYPHIX]\nSCREEN_L=20\nSCREEN_T=700\nOPTIONN=9\nOPTIONA1=1\nOPTIONA2=2\nOPTIONA3=3\n"
     "OPTIONA4=4\nOPTIONA5=1\nOPTIONA6=3\nOPTIONA7=2\nOPTIONA8=4\nOPTIONA9=3\nSIZE=4\nSIZEY=5\n"
     "STEPRAG=20\nVIEW=9\nCOLORS=1\nOPTIONC3=4\nOPTIONC5=6\nOPTIONC9=7\n"},
    {"own-axis", "--size 300x180 --frames 6 --clock 0:40",
     "[GLYPHIX]\nSCREEN_L=800\nSCREEN_T=500\nKAITEN=1\nOPTIONN=4\nOPTIONA3=30\nOPTIONA4=41\n"
     "OPTIONP=2\nSIZEIDO=4\nSTEPRAG=27\nVIEW=3\nHABAJIDO=0\nHABA=8\nCOLOR=5\n"},
    // No file at all: the defaults and the built-in shapes, in a window of the
    // default size at the screen's origin.
    {"no-file", "--frames 3 --clock 0:55", ""},
};

void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream words(text);
    std::vector<std::string> result;
    for (std::string word; words >> word;) {
        result.push_back(word);
    }
    return result;
}

bool keepImage(int, HWND window, void* context) {
    static_cast<std::vector<Image>*>(context)->push_back(windowImage(window));
    return true;
}

// glyphix-render's frames of the scene: its run with the same options on
// the same file (an empty one where there is none: the same defaults).
std::vector<Image> renderedFrames(const std::vector<std::string>& args, const std::string& ini) {
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    RenderOptions options;
    std::string error;
    EXPECT_TRUE(parseRenderOptions(static_cast<int>(argv.size()), argv.data(), &options, &error))
        << error;
    setProfileLocation(ini.c_str());
    RenderRun run{options.width,      options.height,     options.frames,
                  options.clockGiven, options.clockStart, options.clockStep};
    std::vector<Image> frames;
    EXPECT_TRUE(runRender(run, keepImage, &frames));
    setProfileLocation(nullptr);
    return frames;
}

std::string hexColour(uint32_t pixel) {
    char text[8];
    std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(pixel & 0xFFFFFF));
    return text;
}

// "" when equal, else the first pixel that differs.
std::string differenceOf(const Image& wine, const Image& rendered) {
    if (wine.width != rendered.width || wine.height != rendered.height) {
        return "size " + std::to_string(wine.width) + "x" + std::to_string(wine.height) +
               " under Wine, " + std::to_string(rendered.width) + "x" +
               std::to_string(rendered.height) + " from glyphix-render";
    }
    for (size_t i = 0; i < wine.pixels.size(); ++i) {
        if (wine.pixels[i] != rendered.pixels[i]) {
            const int x = static_cast<int>(i % wine.width), y = static_cast<int>(i / wine.width);
            return "first differing pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                   "): " + hexColour(wine.pixels[i]) + " under Wine, " +
                   hexColour(rendered.pixels[i]) + " from glyphix-render";
        }
    }
    return "";
}

class WineFrames : public ::testing::TestWithParam<Scene> {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(openWineSession(GLYPHIX_WINE_SESSION, &session, &error)) << error;
        ASSERT_TRUE(fs::exists(GLYPHIX_FRAMES_EXE))
            << GLYPHIX_FRAMES_EXE << " is missing: build the preset windows first "
            << "(scripts/test.sh does)";
        scratch = fs::path(session.folder) / ("frames-" + std::string(GetParam().name));
        fs::remove_all(scratch);
        fs::create_directories(scratch / "wine");
    }
    void TearDown() override { fs::remove_all(scratch); }

    // Where the viewer keeps its file on Windows, and the folder around it.
    fs::path programFolder() const { return fs::path(session.appData) / "GLYPHIX"; }

    WineSession session;
    fs::path scratch;
};

TEST_P(WineFrames, EqualGlyphixRenderPixelForPixel) {
    const Scene& scene = GetParam();
    // The scene's file where the Windows program looks for it; without a
    // file not even the folder, which the viewer makes itself.
    fs::remove_all(programFolder());
    const std::string renderIni = (scratch / "glyphix.ini").string();
    std::ofstream(renderIni, std::ios::binary) << scene.ini;
    if (*scene.ini != '\0') {
        fs::create_directories(programFolder());
        fs::copy_file(renderIni, programFolder() / "glyphix.ini");
    }

    std::vector<std::string> args = wordsOf(scene.args);
    std::vector<std::string> wineArgs = args;
    wineArgs.push_back("--png");
    wineArgs.push_back(windowsPathOf((scratch / "wine").string()));
    const WineRun run = runUnderWine(session, GLYPHIX_FRAMES_EXE, wineArgs, 120);
    ASSERT_TRUE(run.finished) << scene.name << ": glyphix-frames.exe did not end\n" << run.errors;
    ASSERT_EQ(run.exitCode, 0) << scene.name << ":\n" << run.output << run.errors;
    EXPECT_EQ(run.output.substr(0, run.output.find_first_of("\r\n")),
              session.appDataWindows + "\\GLYPHIX\\glyphix.ini")
        << scene.name << ": the file the viewer read";
    EXPECT_TRUE(fs::is_directory(programFolder())) << scene.name;
    if (*scene.ini == '\0') {
        EXPECT_FALSE(fs::exists(programFolder() / "glyphix.ini")) << "reading made a file";
    }

    const std::vector<Image> rendered = renderedFrames(args, renderIni);
    ASSERT_FALSE(rendered.empty());
    for (size_t n = 0; n < rendered.size(); ++n) {
        char name[40];
        std::snprintf(name, sizeof name, "frame-%04zu.png", n);
        Image wine;
        std::string error;
        ASSERT_TRUE(readPng((scratch / "wine" / name).string(), 1 << 24, &wine, &error))
            << scene.name << ", frame " << n << ": " << error;
        // The first frame that differs is reported; the later ones follow from it.
        ASSERT_EQ(differenceOf(wine, rendered[n]), "") << "scene " << scene.name << ", frame " << n;
    }
    const auto written = std::distance(fs::directory_iterator(scratch / "wine"), {});
    EXPECT_EQ(written, static_cast<long>(rendered.size())) << scene.name << ": frames written";
}

INSTANTIATE_TEST_SUITE_P(Scenes, WineFrames, ::testing::ValuesIn(scenes), NamedBy<&Scene::name>{});

} // namespace
