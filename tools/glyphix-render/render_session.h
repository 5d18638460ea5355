// One run of the viewer on an off-screen window: its window creation, one
// paint, then a number of timer ticks, each with the clock set as the run
// says. The caller chooses the INI file (setProfileLocation), the screen
// (userSetScreen) and the drawing recorder beforehand.
#pragma once

#include "tools/glyphix-render/image.h"

#include "platform/win32.h"

#include <cstdint>

struct RenderRun {
    int width = 0; // client size; 0: the file's "SCREEN_W" x "SCREEN_H"
    int height = 0;
    uint32_t frames = 0;
    bool clockGiven = false; // otherwise start 0 and step the file's "TIMER"
    uint32_t clockStart = 0;
    uint32_t clockStep = 0;
};

// Called after the paint (number 0) and after every tick (1 to frames);
// returning false ends the run early.
typedef bool (*FrameHandler)(int number, HWND window, void* context);

// False when the window could not be made or a handler ended the run.
bool runRender(const RenderRun& run, FrameHandler onFrame, void* context);

// The client area's pixels as the window shows them now.
Image windowImage(HWND window);
