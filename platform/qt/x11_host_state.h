// What the host window's parts share: the record, the X window it stands
// for and the child windows shown in it.
#pragma once

#include "platform/qt/x11_pixels.h"
#include "platform/win32.h"

#include <cstdint>
#include <vector>

struct X11Host {
    HWND record = nullptr;
    uint32_t window = 0;
    bool own = false;        // a window the program made, destroyed with the record
    bool windowGone = false; // the X window no longer exists
    X11Pixels pixels;
    std::vector<HWND> children;
};

extern X11Host x11Host;

// The X window went, or the process was asked to end: the record goes, and
// its children with it.
void x11HostEnds();

// From now on the window system's reports about the X window reach the
// record (its size and place, what is uncovered, its end), and SIGTERM and
// SIGINT end it.
void x11WatchHost();

// The X window's place on the screen (root coordinates); false when it does
// not exist.
bool x11HostPlace(uint32_t window, RECT* place);
