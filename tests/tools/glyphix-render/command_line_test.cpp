// glyphix-render as a program: exit codes and messages for bad arguments and
// unwritable outputs, and outputs that appear whole or not at all.
#include "tests/tools/tool_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Outcome = ToolOutcome;

// Runs the tool with `args` in the scratch folder.
Outcome run(const ScratchDir& dir, const std::vector<std::string>& args) {
    // The shell command enters the scratch folder before it starts the tool, so relative names in
    // `args` resolve there, and GLYPHIX_RENDER_TOOL must be a path that still works from that
    // folder.
    return runTool(GLYPHIX_RENDER_TOOL, dir, args);
}

const char plainIni[] = "[GLYPHIX]\nOPTIONN=1\n";

TEST(CommandLine, ProblemsNameTheOptionInOneLineWithTheirExitCode) {
    ScratchDir dir;
    writeFile(dir.file("scene.ini"), plainIni);
    writeFile(dir.file("not-a.png"), "text");
    writeFile(dir.file("a-file"), "x");
    writeFile(dir.file("empty.ini"), "[GLYPHIX]\nSCREEN_W=0\n");
    std::filesystem::create_directory(dir.file("a-folder"));
    // A relative link target resolves from the folder that holds the link, so these links work
    // wherever the scratch folder lies.
    std::filesystem::create_directory_symlink("a-folder", dir.file("link-to-a-folder"));
    std::filesystem::create_symlink("missing.ini", dir.file("dangling-link"));
    // Opening a FIFO for reading normally blocks until a writer comes, and none ever does here.
    // The tool has to notice the file's type first, or this case would hang instead of failing.
    // The assert stops the test early, as without the FIFO the case would only report a missing
    // file.
    ASSERT_EQ(mkfifo(dir.file("a-fifo").c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* named;
    };
    // Status 2 goes with arguments and input files the tool refuses, status 1 with a run that
    // fails on an output or a picture. The output cases name a readable scene.ini, so that the
    // input cannot be what fails. In the last case SCREEN_W=0 meets the default height, hence
    // 0x480.
    const Case cases[] = {
        {{"--size", "0x10"}, 2, "--size"},
        {{"--frames"}, 2, "--frames"},
        {{"--bogus"}, 2, "--bogus"},
        {{"--ini", "missing.ini"}, 2, "--ini: cannot read 'missing.ini': No such file"},
        {{"--ini", "dangling-link"}, 2, "--ini: cannot read 'dangling-link': No such file"},
        {{"--ini", "a-folder"}, 2, "--ini: cannot read 'a-folder': a folder, not a file"},
        {{"--ini", "link-to-a-folder"}, 2, "'link-to-a-folder': a folder, not a file"},
        {{"--ini", "a-fifo"}, 2, "--ini: cannot read 'a-fifo': a FIFO, not a file"},
        {{"--ini", "/dev/null"}, 2, "--ini: cannot read '/dev/null': a device, not a file"},
        {{"--ini", "scene.ini", "--desktop", "not-a.png"}, 2, "--desktop"},
        {{"--ini", "scene.ini", "--gif", "no-folder/a.gif"}, 1, "--gif"},
        {{"--ini", "scene.ini", "--trace", "no-folder/t.txt"}, 1, "--trace"},
        {{"--ini", "scene.ini", "--png", "a-file"}, 1, "--png"},
        {{"--ini", "empty.ini", "--png", "frames"}, 1, "client area is 0x480"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        Outcome outcome = run(dir, c.args);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_NE(outcome.err.find(c.named), std::string::npos) << outcome.err;
        // One line: the message and its line end.
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    }
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
    ScratchDir dir;
    Outcome version = run(dir, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("glyphix-render ") + GLYPHIX_VERSION + "\n");
    EXPECT_TRUE(version.err.empty()) << version.err;
    Outcome help = run(dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    // With a start position of 0, rfind can match only at the very beginning, so this is a "starts
    // with" check that never scans the rest.
    EXPECT_EQ(help.out.rfind("usage: glyphix-render [--ini FILE]", 0), 0u) << help.out;
    // A line of its own for every option, the option first.
    for (const char* option :
         {"  --ini FILE ", "  --size WxH ", "  --frames N ", "  --clock START:STEP ",
          "  --desktop IMAGE.png ", "  --png DIR ", "  --gif FILE ", "  --trace FILE|- ",
          "  -h, --help ", "  --version "}) {
        // The line feed before the two spaces ties the option to the start of a line; a mention
        // inside another option's description does not count.
        EXPECT_NE(help.out.find(std::string("\n") + option), std::string::npos) << option;
    }
    EXPECT_TRUE(help.err.empty()) << help.err;
    // An answer that cannot be written is a failed output.
    std::string full = shellQuoted(GLYPHIX_RENDER_TOOL) + " --version >/dev/full 2>/dev/null";
    // This goes straight to the shell because runTool sends standard output to a file of its own.
    // Every write to /dev/full fails for lack of space. WEXITSTATUS means something only after a
    // normal exit, so WIFEXITED is asked first.
    int raw = std::system(full.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << raw;
}

TEST(CommandLine, TheIniFileMayBeALinkToAFile) {
    ScratchDir dir;
    writeFile(dir.file("scene.ini"), plainIni);
    std::filesystem::create_symlink("scene.ini", dir.file("link.ini"));
    // A trace file named "-" is standard output, which is how the tick line reaches `outcome.out`.
    Outcome outcome = run(dir, {"--ini", "link.ini", "--frames", "1", "--trace", "-"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("tick 1\n"), std::string::npos) << outcome.out;
}

TEST(CommandLine, FailedRunLeavesEarlierOutputsAsTheyWere) {
    ScratchDir dir;
    writeFile(dir.file("empty.ini"), "[GLYPHIX]\nSCREEN_H=0\n");
    writeFile(dir.file("old.gif"), "old animation");
    writeFile(dir.file("old.txt"), "old trace");
    // The run fails at its first picture, after the trace has begun.
    Outcome outcome = run(dir, {"--ini", "empty.ini", "--gif", "old.gif", "--trace", "old.txt",
                                "--png", "frames", "--frames", "3"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("client area is 640x0"), std::string::npos) << outcome.err;
    EXPECT_EQ(contents(dir.file("old.gif")), "old animation");
    EXPECT_EQ(contents(dir.file("old.txt")), "old trace");
    // The three files and the empty PNG folder; no temporary file left behind.
    EXPECT_EQ(dir.entries(), 4);
}

TEST(CommandLine, TraceOnStandardOutputAndRepeatableFiles) {
    ScratchDir dir;
    writeFile(dir.file("scene.ini"), plainIni);
    std::vector<std::string> args = {"--ini", "scene.ini", "--size", "64x48", "--frames",
                                     "2",     "--trace",   "-",      "--gif", "a.gif"};
    Outcome first = run(dir, args);
    ASSERT_EQ(first.status, 0) << first.err;
    // Read before the second run, which writes to the same name.
    std::string firstGif = contents(dir.file("a.gif"));
    Outcome second = run(dir, args);
    ASSERT_EQ(second.status, 0) << second.err;
    // The background polygon lists the corners of the 64 x 48 window given by --size, and the
    // paint comes before the first tick.
    EXPECT_EQ(first.out.rfind("paint\npolygon 000000 0 0 64 0 64 48 0 48\ntick 1\nframe ", 0), 0u)
        << first.out;
    EXPECT_NE(first.out.find("\ntick 2\n"), std::string::npos);
    EXPECT_EQ(first.out, second.out);
    EXPECT_FALSE(firstGif.empty());
    EXPECT_EQ(firstGif, contents(dir.file("a.gif")));
    EXPECT_TRUE(first.err.empty());
}

} // namespace
