// The keys and mouse buttons held with a piece of the user's input, which
// GetKeyState tells once that input's message is taken from the queue.
#pragma once

#include "platform/win32.h"

struct InputState {
    bool shift;
    bool control;
    bool alt;
    bool leftButton;
};

// The thread's key state from now on.
void setInputState(const InputState& state);

// The lParam of a key message: a repeat count of 1, the Alt key in bit 29
// and, for a key going up, the previous and transition states in bits 30
// and 31.
LPARAM keyMessageData(UINT message, bool alt);

// The MK_ flags of a mouse message's wParam.
WPARAM mouseKeyFlags(const InputState& state);
