// Whether the window system that Qt will show the program's windows on can
// be reached, found out before the program makes its QApplication: when no
// platform of Qt's can start (no X server at DISPLAY, say, as on a text
// console or over ssh without X forwarding), Qt itself ends the process with
// SIGABRT after advising a reinstall. A program asks here first and, when
// the answer is no, says what is missing and exits, as a command-line tool
// does with a bad argument.
//
// The platforms are those Qt tries, in its order: "-platform NAME" on the
// command line, else QT_QPA_PLATFORM (a list separated by ';'), else X11,
// after Wayland in a Wayland session. X11 is reachable when the X server of
// "-display NAME" or DISPLAY accepts a connection; Wayland when its
// compositor's socket does. A platform that needs neither (offscreen,
// minimal, a frame buffer) is left to Qt.
#pragma once

#include <string>

// What stands in the way, in a few words ("cannot open the display: DISPLAY
// is not set"); empty when one of the platforms can start.
std::string windowSystemProblem(int argc, const char* const* argv);

// Whether a platform can start; when none can, the problem is printed as one
// line "PROGRAM: PROBLEM" on standard error. Programs call it first in main,
// before QApplication, and end with exit status 1 on false.
bool windowSystemReachable(const char* program, int argc, const char* const* argv);
