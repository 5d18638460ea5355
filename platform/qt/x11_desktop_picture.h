// The picture of the desktop that a window the program is given shows
// behind the characters: the screen as it looked before anything covered
// it. xscreensaver leaves that picture on the window it makes for a hack, as
// a pixmap named by the window's property _SCREENSAVER_SCREENSHOT, of the
// window's size and showing the part of the screen the window covers.
#pragma once

#include "platform/win32.h"

#include <cstdint>

// Sets the user layer's screen to the desktop picture, as large as the X
// screen: with `givenWindow` 0, the screen as it looks now; else the picture
// left on that window at `place` (its place on the screen), where `allowed`
// and the window has one, and black everywhere else. False, with the screen
// unchanged, where no picture of the screen's size could be made.
bool x11FixDesktopPicture(uint32_t givenWindow, bool allowed, const RECT& place);
