// The sizes of a window's non-client parts and the limits of window
// geometry. The same figures serve the window rectangles here and the system
// metrics that programs read.
#pragma once

#include "platform/win32.h"

constexpr int borderThickness = 1; // a thin border (WS_BORDER)
constexpr int frameThickness = 4;  // a sizing frame (WS_THICKFRAME), border included
constexpr int captionHeight = 19;  // the caption bar (WS_CAPTION) with its dividing line
constexpr int menuBarHeight = 19;  // a one-line menu bar

// A window is at most this many pixels wide and high: its back buffer is
// allocated in full, and no settings file may ask for gigabytes.
constexpr int maxWindowExtent = 4096;
// Window positions are kept to the 16-bit range that WM_MOVE reports.
constexpr int minWindowPosition = -32768;
constexpr int maxWindowPosition = 32767;

struct NonClientInsets {
    int left;
    int top;
    int right;
    int bottom;
};

// The frame (menu bar excluded) that a window of this style gets: the window
// system's own once the presenter has told it, else the usual Windows sizes.
NonClientInsets frameInsetsForStyle(DWORD style);
// The height of a one-line menu bar, likewise.
int currentMenuBarHeight();

// What the presenter has learnt of the window system: the frame it puts
// around a captioned, sizable window and the height of its menu bar.
void userSetFrameMetrics(const NonClientInsets& captionedFrame, int menuBarHeight);
