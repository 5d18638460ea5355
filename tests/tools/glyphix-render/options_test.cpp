/*
 * Checks how command-line arguments become render options: the defaults, both spellings with
 * values at the edge of their ranges, and the refusals. The tests hand a list of arguments to one
 * helper, which calls the parser and passes on an options record and an error text. A refusal has
 * to name the option at fault and keep its message on one line.
 */
#include "tools/glyphix-render/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The list has no program name in front and no null pointer at its end, so the count alone bounds
// it.
bool parse(const std::vector<const char*>& args, RenderOptions* options, std::string* error) {
    return parseRenderOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(RenderOptions, DefaultsWithoutArguments) {
    RenderOptions options;
    std::string error;
    ASSERT_TRUE(parse({}, &options, &error));
    EXPECT_EQ(options.frames, 36u);
    // --size refuses a side of 0, as the case 0x10 below shows, so 0 can only mean that no size
    // was given.
    EXPECT_EQ(options.width, 0);
    EXPECT_FALSE(options.clockGiven);
    EXPECT_TRUE(options.iniPath.empty());
    EXPECT_TRUE(options.tracePath.empty());
}

TEST(RenderOptions, ReadsEveryOptionInBothSpellings) {
    RenderOptions options;
    std::string error;
    ASSERT_TRUE(
        parse({"--ini", "a.ini", "--size=320x4096", "--frames", "0", "--clock", "4294967295:17",
               "--desktop=d.png", "--png", "out", "--gif=x.gif", "--trace", "-"},
              &options, &error))
        << error;
    EXPECT_EQ(options.iniPath, "a.ini");
    EXPECT_EQ(options.width, 320);
    EXPECT_EQ(options.height, 4096);
    EXPECT_EQ(options.frames, 0u);
    EXPECT_TRUE(options.clockGiven);
    EXPECT_EQ(options.clockStart, 4294967295u);
    EXPECT_EQ(options.clockStep, 17u);
    EXPECT_EQ(options.desktopPath, "d.png");
    EXPECT_EQ(options.pngDir, "out");
    EXPECT_EQ(options.gifPath, "x.gif");
    EXPECT_EQ(options.tracePath, "-");
}

TEST(RenderOptions, BadArgumentsNameTheOptionOnOneLine) {
    struct Case {
        std::vector<const char*> args;
        const char* named; // the part of the message that names the problem
    };
    // Some numbers sit just outside what is accepted: 4097 where 4096 passes above, 4294967296
    // where 4294967295 does. The long run of nines does not fit 64 bits, so the parser must notice
    // overflow.
    const Case cases[] = {
        {{"--size", "0x10"}, "--size"},
        {{"--size", "10x4097"}, "--size"},
        {{"--size", "10"}, "--size"},
        {{"--size", "-5x10"}, "--size"},
        {{"--size", "10x10x"}, "--size"},
        {{"--size", "99999999999999999999999x1"}, "--size"},
        {{"--frames", "1000001"}, "--frames"},
        {{"--frames", "+3"}, "--frames"},
        {{"--frames", ""}, "--frames"},
        {{"--clock", "4294967296:0"}, "--clock"},
        {{"--clock", "5"}, "--clock"},
        {{"--clock", ":5"}, "--clock"},
        {{"--ini"}, "--ini: missing value"},
        {{"--gif="}, "--gif"},
        {{"--frames", "1", "--frames", "2"}, "--frames: given twice"},
        {{"--colour", "red"}, "--colour: unknown option"},
        {{"stray"}, "stray: unknown option"},
        {{"--size", "1\nx2"}, "--size"},
    };
    for (const Case& c : cases) {
        RenderOptions options;
        std::string error;
        SCOPED_TRACE(c.named);
        EXPECT_FALSE(parse(c.args, &options, &error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        // The last case has a line break in its value, which must not reach the message as it is.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

} // namespace
