// The command line of a screensaver hack, as xscreensaver and the screen
// lockers that run its hacks start one: the window to draw in is named by
// XSCREENSAVER_WINDOW, by "-window-id ID", or is the root window ("-root");
// "-window" asks for a window of the hack's own. Each option also with two
// dashes, as xscreensaver's settings write them.
#pragma once

#include <cstdint>
#include <string>

enum class HackTarget {
    given, // the window named by its id
    root,  // the root window
    own,   // a window of the hack's own
    help,  // only the usage is asked for
};

struct HackArguments {
    HackTarget target;
    uint32_t window;            // the given window's id
    bool windowFromEnvironment; // the id came from XSCREENSAVER_WINDOW
};

// Reads argv[1..argc-1] and the value of XSCREENSAVER_WINDOW (nullptr when
// unset). xscreensaver's window comes first, as hacks draw there even when
// started with -root; "-window-id" and "-window" name another. Without any
// of them the hack draws in a window of its own. "-display NAME" is left to
// the window system's start. False, with `error` naming what is wrong, for
// an option of no hack, a missing or malformed window id, or two targets.
bool readHackArguments(int argc, const char* const* argv, const char* screensaverWindow,
                       HackArguments* out, std::string* error);

// The usage, one option a line.
const char* hackUsage();
