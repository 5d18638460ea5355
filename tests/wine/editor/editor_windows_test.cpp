// glyphed.exe's windows under Wine's USER and GDI against the same code on
// this build's user layer: editor-check.exe lists every window of the
// editor as the system made it (editor_windows_listing.h) and draws the
// start window's progress, and the lists and bars must be the same here.
#include "editor/glyphedi.h"
#include "editor/resources/resources.h"
#include "platform/user/dialog_units.h"
#include "tests/viewer/ini_fixture.h"
#include "tests/windows/editor_check/editor_windows_listing.h"
#include "tests/wine/wine_program.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Two records: a square named "□" (code page 932 bytes) and a triangle.
const char recordsFile[] = "[GLYPHIX]\r\nSIZE=10\r\n"
                           "[MOJI ZAHYO]\r\n"
                           "ZAHYO1=\x81\xa0,4,1,1,0,0,0,1,1,4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                           "0,0,0,0,0,0,-60,-30,-20,-30,-20,10,-60,10\r\n"
                           "ZAHYO2=TRI,3,1,1,0,0,0,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                           "0,0,0,20,-20,60,-20,40,20\r\n";

std::vector<std::string> linesOf(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

WineRun runCheck(const std::string& mode) {
    WineSession session;
    std::string error;
    EXPECT_TRUE(openWineSession(GLYPHIX_WINE_SESSION, &session, &error)) << error;
    const fs::path ini = fs::path(session.appData) / "GLYPHIX" / "glyphix.ini";
    fs::create_directories(ini.parent_path());
    std::ofstream(ini, std::ios::binary) << recordsFile;
    WineRun run = runUnderWine(session, GLYPHIX_EDITOR_CHECK_EXE, {mode}, 120);
    fs::remove(ini);
    EXPECT_TRUE(run.finished) << run.errors;
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return run;
}

class WineEditor : public IniFileTest {
  protected:
    void SetUp() override {
        IniFileTest::SetUp();
        userSetScreenDpi(96); // as the Wine session's screen
        registerEditorResources();
        writeIni(recordsFile);
    }
};

// A line of the listing in its fields: the kind, the class, then the rest
// up to the text, and the text.
struct Listed {
    std::vector<std::string> fields;
    std::string text;
};

Listed parse(const std::string& line) {
    Listed listed;
    size_t at = 0;
    size_t count = line.rfind("window ", 0) == 0 ? 5 : 8;
    while (listed.fields.size() < count && at <= line.size()) {
        size_t end = line.find(' ', at);
        end = end == std::string::npos ? line.size() : end;
        listed.fields.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    listed.text = at <= line.size() ? line.substr(at) : "";
    return listed;
}

// What the two builds may tell apart, and nothing else:
// - the file's place in the main window's caption;
// - the credit's copyright sign, which code page 932 has not ("(C)");
// - the font list's choice, named as the system names the fonts;
// - the width of a text sized to its characters, by up to 3 pixels: the
//   fonts are the same, their rasterisers round differently;
// - an etched line, which Wine's static sizes itself.
void expectSame(const std::string& thereLine, const std::string& hereLine, int number) {
    Listed there = parse(thereLine);
    Listed here = parse(hereLine);
    SCOPED_TRACE("line " + std::to_string(number) + "\n  Wine: " + thereLine +
                 "\n  here: " + hereLine);
    ASSERT_EQ(there.fields.size(), here.fields.size());
    const std::string& kind = here.fields[0];
    const std::string& className = here.fields[1];
    const std::string caption = "GLYPHED:文字座標の設定 (";
    if (kind == "window" && here.text.rfind(caption, 0) == 0) {
        EXPECT_EQ(there.text.substr(0, caption.size()), caption);
        there.text = here.text;
    }
    if (here.text == "© GLYPHIX 開発者　GLYPHED") {
        EXPECT_EQ(there.text, "(C) GLYPHIX 開発者　GLYPHED");
        there.text = here.text;
    }
    if (kind == "control" && className == "COMBOBOX" && here.fields[2] == "703") {
        there.text = here.text;
    }
    const unsigned long style = std::stoul(here.fields[3], nullptr, 16);
    if (kind == "control" && className == "STATIC" && (style & 0x1F) == SS_LEFT &&
        !here.text.empty()) {
        EXPECT_NEAR(std::stoi(there.fields[6]), std::stoi(here.fields[6]), 3);
        there.fields[6] = here.fields[6];
    }
    if (kind == "control" && className == "STATIC" && (style & 0x1F) == SS_ETCHEDHORZ) {
        there.fields[6] = here.fields[6];
        there.fields[7] = here.fields[7];
    }
    EXPECT_EQ(there.fields, here.fields);
    EXPECT_EQ(there.text, here.text);
}

TEST_F(WineEditor, EveryWindowAndControlIsMadeAsHere) {
    const std::vector<std::string> here = editorWindowsListing(GetModuleHandleA(nullptr));
    const WineRun run = runCheck("windows");
    const std::vector<std::string> there = linesOf(run.output);
    ASSERT_EQ(there.size(), here.size()) << run.output;
    for (size_t i = 0; i < here.size(); ++i) {
        expectSame(there[i], here[i], static_cast<int>(i + 1));
    }
}

TEST_F(WineEditor, TheStartWindowsBarGrowsAsHere) {
    HWND start = openStartWindow(GetModuleHandleA(nullptr));
    std::vector<std::string> here;
    for (int done : {0, 1, 50, 99}) {
        showStartProgress(start, done, 99);
        here.push_back("bar " + std::to_string(done) + " 99 " +
                       std::to_string(startBarWidth(start)));
    }
    DestroyWindow(start);
    EXPECT_EQ(linesOf(runCheck("start").output), here);
}

} // namespace
