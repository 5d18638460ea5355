// What xscreensaver's settings say about the desktop picture: whether the
// user lets hacks show the desktop ("Grab Desktop Images" in
// xscreensaver-settings, grabDesktopImages in ~/.xscreensaver; the system's
// default in /etc/X11/app-defaults/XScreenSaver, which Debian sets to
// False). Someone who keeps the desktop out of sight while the screen is
// locked gets black.
#pragma once

#include <string>

// From the texts of the user's file and of the system's defaults (either
// may be empty): the user's setting, else the system's, else no.
bool desktopGrabAllowed(const std::string& userSettings, const std::string& systemDefaults);

// The same from the files themselves: $HOME/.xscreensaver and
// /etc/X11/app-defaults/XScreenSaver.
bool desktopGrabAllowedHere();
