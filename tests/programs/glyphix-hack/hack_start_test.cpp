// What glyphix-hack reads before it draws: its command line with
// XSCREENSAVER_WINDOW, and whether xscreensaver's settings let it show the
// desktop.
#include "programs/glyphix-hack/hack_arguments.h"
#include "programs/glyphix-hack/xscreensaver_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One command line with what it should give. The program's name is left out of the arguments, and
// target and window count only where read is true; in the refused rows they are fillers.
struct ArgumentCase {
    std::vector<const char*> arguments;
    const char* screensaverWindow; // nullptr: unset
    bool read;
    HackTarget target;
    uint32_t window;
};

TEST(HackArguments, XscreensaversWindowFirstThenTheOptions) {
    // The variable's window beats -root, but -window and -window-id beat the variable. Ids may be
    // hexadecimal or decimal: 0x600008 is 6291464. An empty variable counts as unset, while one
    // that is no number is an error. An id must be above zero and fit 32 bits, so 0x100000000 is
    // just too large.
    const ArgumentCase cases[] = {
        {{}, "0x600008", true, HackTarget::given, 0x600008},
        // xscreensaver's settings write --root; its window still comes first.
        {{"--root"}, "0x600008", true, HackTarget::given, 0x600008},
        {{"-root"}, "6291464", true, HackTarget::given, 6291464},
        {{"-root"}, nullptr, true, HackTarget::root, 0},
        {{"-root"}, "", true, HackTarget::root, 0},
        {{}, nullptr, true, HackTarget::own, 0},
        {{"-window"}, "0x600008", true, HackTarget::own, 0},
        {{"-window-id", "0x2a00003"}, "0x600008", true, HackTarget::given, 0x2a00003},
        {{"--window-id", "44040195"}, nullptr, true, HackTarget::given, 44040195},
        {{"-display", ":3", "-root"}, nullptr, true, HackTarget::root, 0},
        {{"-h"}, nullptr, true, HackTarget::help, 0},
        // What is no hack's option, no window id, or more than one target.
        {{"-fps"}, nullptr, false, HackTarget::own, 0},
        {{"-window-id"}, nullptr, false, HackTarget::own, 0},
        {{"-window-id", "0x"}, nullptr, false, HackTarget::own, 0},
        {{"-window-id", "0x12zz"}, nullptr, false, HackTarget::own, 0},
        {{"-window-id", "0"}, nullptr, false, HackTarget::own, 0},
        {{"-window-id", "-5"}, nullptr, false, HackTarget::own, 0},
        {{"-window-id", "0x100000000"}, nullptr, false, HackTarget::own, 0},
        {{"-root", "-window"}, nullptr, false, HackTarget::own, 0},
        {{"-display"}, nullptr, false, HackTarget::own, 0},
        {{}, "window", false, HackTarget::own, 0},
    };
    for (const ArgumentCase& c : cases) {
        // The reader expects the program's name in front, as main gets it. No null pointer follows
        // the last argument, so the count alone marks the end.
        std::vector<const char*> argv{"glyphix-hack"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::string described;
        for (const char* argument : c.arguments) {
            described += std::string(argument) + " ";
        }
        described += std::string("XSCREENSAVER_WINDOW=") +
                     (c.screensaverWindow ? c.screensaverWindow : "(unset)");
        HackArguments read{};
        std::string error;
        EXPECT_EQ(readHackArguments(static_cast<int>(argv.size()), argv.data(), c.screensaverWindow,
                                    &read, &error),
                  c.read)
            << described;
        // After a refusal the result is not looked at; what matters then is that a message was
        // given.
        if (c.read) {
            EXPECT_EQ(read.target, c.target) << described;
            EXPECT_EQ(read.window, c.window) << described;
        } else {
            EXPECT_FALSE(error.empty()) << described;
        }
    }
}

TEST(HackArguments, ErrorNamesWhatIsWrong) {
    const char* argv[] = {"glyphix-hack", "-window-id", "0x12zz"};
    HackArguments read{};
    std::string error;
    // Asserted, since the message has a meaning only if the arguments were refused.
    ASSERT_FALSE(readHackArguments(3, argv, nullptr, &read, &error));
    EXPECT_NE(error.find("0x12zz"), std::string::npos) << error;
}

// Both members are the settings' text itself, not file names; an empty text stands for settings
// that say nothing.
struct SettingsCase {
    const char* user;
    const char* system;
    bool allowed;
};

TEST(XscreensaverSettings, TheUsersSettingElseTheSystemsElseBlack) {
    // A system text with a comment, a tab before the value, and a setting continued over a line
    // end by a backslash.
    const char* debian = "! XScreenSaver\n*grabDesktopImages:\tFalse\n*programs: a \\\n b\n";
    // The user's text decides if it holds a valid boolean, then the system's, and without either
    // the answer is no. So "maybe" falls through to the system's True. The name has to match
    // whole: neither an X behind it nor "my" before it counts, though "*" and "XScreenSaver." may
    // precede it in the system's text. Yes, on and off are booleans too, and a carriage return at
    // the line's end does no harm.
    const SettingsCase cases[] = {
        {"mode:\tone\ngrabDesktopImages:\tTrue\n", debian, true},
        {"grabDesktopImages:  false\n", "*grabDesktopImages: True\n", false},
        {"grabDesktopImages:\tyes\r\n", "", true},
        {"grabDesktopImages:\ton\ngrabDesktopImages:\toff\n", "", false}, // the last counts
        {"", "XScreenSaver.grabDesktopImages: True\n", true},
        {"", debian, false},
        {"", "", false},
        // Other settings, comments and what is no boolean say nothing.
        {"# grabDesktopImages: True\ngrabDesktopImagesX: True\n", "*grabDesktopImages: True\n",
         true},
        {"grabDesktopImages: maybe\n", "*grabDesktopImages: True\n", true},
        {"mygrabDesktopImages: True\n", "", false},
    };
    for (const SettingsCase& c : cases) {
        EXPECT_EQ(desktopGrabAllowed(c.user, c.system), c.allowed) << c.user << "|" << c.system;
    }
}

} // namespace
