// The command line Windows gives a screensaver, read as Windows gives it:
// "/s" to run, "/c" (or "/c:HWND", or nothing at all) for the settings,
// "/p HWND" for the preview in another program's window. The letter is
// taken in either case, after '/' or '-'; a window handle is its decimal
// number, after a colon or a space.
#pragma once

#include "platform/win32.h"

enum class SaverMode {
    screen,   // /s: the screensaver over the whole screen
    settings, // /c or nothing: the settings dialog
    preview,  // /p HWND: the animation in the given window
    password, // /a: the password of old Windows, which the saver has none of
    invalid,  // anything else, or /p without a window
};

struct SaverStart {
    SaverMode mode;
    // The settings dialog's owner (nullptr for none), or the window the
    // preview draws in.
    HWND window;
};

SaverStart readSaverCommandLine(const char* commandLine);
