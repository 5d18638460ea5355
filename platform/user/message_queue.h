// The thread's queue of posted messages, and the quit request. One thread,
// one queue, as a Windows program with one thread has.
#pragma once

#include "platform/user/input_state.h"
#include "platform/win32.h"

// Takes (or, with remove false, copies) the first posted message that passes
// the filter; false when there is none.
bool takePostedMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove);
// Takes the pending quit request as a WM_QUIT message; false when none.
bool takeQuitMessage(MSG* msg, bool remove);
// Drops every posted message of a window that is going away.
void dropWindowMessages(HWND window);

// Whether `message` of `window` passes GetMessageA's filter.
bool passesFilter(HWND messageWindow, UINT message, HWND window, UINT filterMin, UINT filterMax);

// Posts the user's input, as the window system gives it: once the message is
// taken from the queue, GetKeyState tells `state`. A mouse move posted
// right behind another one of the same window replaces it.
bool postInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const InputState& state);
