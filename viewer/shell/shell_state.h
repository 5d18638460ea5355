// The application shell's one global record: the handles and flags of the
// main window, its menus, the frame timer and the optional library for
// three-dimensional dialog controls.
#pragma once

#include "platform/win32.h"

#include <cstdint>

// The one window timer, whose every expiry is a frame tick.
constexpr UINT_PTR frameTimerId = 100;

// Each of the library's three calls takes the instance and returns non-zero
// for success.
typedef BOOL(WINAPI* Ctl3dCall)(HINSTANCE);

struct ShellState {
    HINSTANCE instance;
    // The system menu after start-up; the loaded menu bar while it is shown.
    // Every check mark goes to this menu.
    HMENU mainMenu;
    int32_t menuBarShown;
    // What SetTimer returned when the frame timer was started; 0 while it is
    // stopped.
    uint32_t timerRunning;
    int32_t ctl3dAvailable;
    int32_t ctl3dRegistered;
    HMODULE ctl3dModule;
    Ctl3dCall ctl3dRegister;
    Ctl3dCall ctl3dUnregister;
    Ctl3dCall ctl3dAutoSubclass;
    // The view item marked last.
    uint16_t lastTiltItem;
};

extern ShellState shellState;

// The record as a fresh process has it.
void resetShellState();
