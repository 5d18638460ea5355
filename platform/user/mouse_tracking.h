// The mouse's hold on windows: the capture and the windows that asked to
// hear when the mouse leaves them.
#pragma once

#include "platform/win32.h"

// The window is going: it loses the capture and its leave notice, without
// messages.
void forgetMouseOf(HWND window);
