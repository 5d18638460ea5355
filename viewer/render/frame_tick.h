// The frame tick: one animation frame each time the main window's timer
// fires.
#pragma once

#include "platform/win32.h"

void frameTick(HWND window);
