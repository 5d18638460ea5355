// What tests need of the dialog manager beyond the Windows calls.
#pragma once

#include "platform/win32.h"

// Test hook: called with the dialog as soon as DialogBoxParamA has made and
// shown it, before its modal loop runs (nullptr: none). A test drives the
// dialog from here and ends it, without a window system.
void userSetDialogOpenedHook(void (*opened)(HWND dialog));

// Test hook: message boxes are answered by `answer` instead of being shown
// (nullptr: shown by the dialog presenter, or answered at once with the
// default button without one). It receives the texts as the user would read
// them, in UTF-8, and returns the button pressed (IDOK, IDCANCEL).
using MessageBoxAnswer = int (*)(HWND owner, const char* text, const char* caption, UINT type);
void userSetMessageBoxAnswer(MessageBoxAnswer answer);
