// The steps of one run of the viewer, the same on glyphix-render's off-screen
// window and on a window of the system (the Windows test program
// glyphix-frames): window creation and one paint with the clock at START,
// then the ticks, tick n with the clock at START + n x STEP. What differs
// between the two comes in through the hooks.
#pragma once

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

struct RunHooks {
    void (*setClock)(DWORD ticks); // what GetTickCount returns from now on
    // Each may be null: "paint" before the paint and "tick N" before tick N;
    // after the window's creation; before its destruction.
    void (*mark)(const char* step);
    void (*created)(HWND window);
    void (*ending)(HWND window);
};

// False when the window could not be made or a handler ended the run.
bool runSteps(const RenderRun& run, const RunHooks& hooks, FrameHandler onFrame, void* context);
