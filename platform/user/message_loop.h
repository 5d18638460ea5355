// The parts of the message loop that the layer's own loops (menus, modal
// dialogs) share with GetMessageA.
#pragma once

#include "platform/win32.h"

// Takes (or copies) the next message in Windows' order: posted messages
// first, then WM_QUIT once none is left, then WM_PAINT of a shown window with
// something to paint, then WM_TIMER of a due timer. A WM_PAINT is never
// removed by taking it: only validating the window ends it.
bool takeNextMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove);

// Puts what was drawn on screen and waits for the window system's events
// until the next timer is due. False when nothing can ever arrive: no
// presenter and no timer.
bool waitForInput();
