// An X window that the program is given to draw in, as a window record of
// the user layer: the window a screensaver hack draws in (xscreensaver's,
// named by XSCREENSAVER_WINDOW or -window-id), the root window itself, or a
// plain window of the program's own. The record stands for the X window as a
// program's window stands for the window a screensaver preview is drawn in
// on Windows: the program makes a child window of it ("/p HWND"), which the
// record keeps as large as itself, and whose pixels go straight onto the X
// window. The record follows the X window's size and place and ends, with
// its children, when the X window goes or the process is asked to end
// (SIGTERM, as xscreensaver ends a hack, or SIGINT). One such window a
// process.
#pragma once

#include "platform/win32.h"

#include <cstdint>
#include <string>

enum class X11HostKind {
    given, // a window another program made and named
    root,  // the root window: the desktop itself
    own,   // a plain top-level window of the program's own, 640 by 480
};

struct X11HostRequest {
    X11HostKind kind;
    uint32_t window; // the given window
    // For a given window: whether the picture of the desktop that its maker
    // left on it (xscreensaver's _SCREENSAVER_SCREENSHOT) may be shown.
    bool desktopPicture;
};

// Makes the record and fixes the screen's picture that the program's desktop
// snapshot reads for the rest of the run: for a given window the desktop
// picture its maker left on it where allowed, black elsewhere; for the root
// window and a window of the program's own, the screen as it looks now,
// before anything of the program is on it. Null, with `error` saying why,
// when the window does not exist or does not store its pixels as the
// program's back buffers do (24-bit TrueColor).
HWND x11OpenHostWindow(const X11HostRequest& request, std::string* error);

// The presenter's hooks for the record and the windows in it: each tells
// whether the window was one of them, which it then has handled.
bool x11HostWindowCreated(HWND window);
bool x11HostWindowDestroyed(HWND window);
bool x11HostWindowShown(HWND window);
bool x11HostPresent(HWND window, const RECT& area);
// Whether the screen's picture is the one fixed with the record.
bool x11HostHoldsScreen();
