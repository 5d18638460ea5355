// The viewer's run-time texts on Windows. Its literals (the system menu's
// entries, the dialog's messages) are UTF-8 in the sources and the shape
// names of the INI file are code page 932 bytes; both reach the system's A
// calls, which read them in the system's code page: 932 in the Wine session,
// as on the Japanese Windows the program is made for. viewer-texts.exe reads
// them back from the viewer's own menu, message box and list, as the system
// shows them.
#include "tests/wine/wine_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Four shapes whose names are code page 932 bytes: 表ソ (both with the
// trail byte 0x5C, a backslash in ASCII), half-width ｼｱﾝ, full-width Ａ１,
// and ASCII. Slot 1 is blank, so that the dialog opens with its message.
const char shapesFile[] =
    "[MOJI ZAHYO]\r\n"
    "ZAHYO1=\x95\x5c\x83\x5c,3,1,1,0,0,0,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "-10,-10,10,-10,0,10\r\n"
    "ZAHYO2=\xbc\xb1\xdd,3,1,1,0,0,0,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "-10,-10,10,-10,0,10\r\n"
    "ZAHYO3=\x82\x60\x82\x50,3,1,1,0,0,0,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,-10,-10,10,-10,0,10\r\n"
    "ZAHYO4=ab,3,1,1,0,0,0,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "-10,-10,10,-10,0,10\r\n"
    "ZAHYO-END\r\n"
    "[GLYPHIX]\r\nOPTIONA1=0\r\n";

// The lines of a kind, without the kind and the line end.
std::vector<std::string> linesOf(const std::string& output, const std::string& kind) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.rfind(kind + " ", 0) == 0) {
            lines.push_back(line.substr(kind.size() + 1));
        }
    }
    return lines;
}

TEST(WineTexts, TheViewersTextsAndTheFilesShapeNamesShowAsTheirCharacters) {
    WineSession session;
    std::string error;
    ASSERT_TRUE(openWineSession(GLYPHIX_WINE_SESSION, &session, &error)) << error;
    const fs::path ini = fs::path(session.appData) / "GLYPHIX" / "glyphix.ini";
    fs::create_directories(ini.parent_path());
    std::ofstream(ini, std::ios::binary) << shapesFile;
    const WineRun run = runUnderWine(session, GLYPHIX_VIEWER_TEXTS_EXE, {}, 120);
    fs::remove(ini);
    ASSERT_TRUE(run.finished) << run.errors;
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    // The viewer's entries after the system's own: "POSITION ID TEXT".
    std::vector<std::string> entries;
    for (const std::string& line : linesOf(run.output, "system-menu")) {
        entries.push_back(line.substr(line.find(' ') + 1));
    }
    ASSERT_GE(entries.size(), 8u);
    entries.erase(entries.begin(), entries.end() - 8);
    EXPECT_EQ(entries, (std::vector<std::string>{"0 ", "1 メニューの表示(&D)",
                                                 "2 メニューの非表示(&R)", "0 ", "3 描画開始(&I)",
                                                 "4 描画停止(&T)", "0 ", "5 設定(&S)"}));
    EXPECT_EQ(linesOf(run.output, "message-box"),
              (std::vector<std::string>{"GLYPHIX 最低１つは選択して下さい"}));
    EXPECT_EQ(linesOf(run.output, "list"),
              (std::vector<std::string>{"1002 0 ", "1002 1 表ソ", "1002 2 ｼｱﾝ", "1002 3 Ａ１",
                                        "1002 4 ab"}));
}

} // namespace
