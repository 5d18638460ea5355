// What the presenter tells the user layer about the user's doings with the
// controls (of a dialog or of any window): presses and clicks, the drop-down
// lists, scroll bar gestures, edit fields, a dialog's keys, and the end of a
// message box. Like window_system.h these are called
// from inside the presenter's hooks or waits only; each becomes a message in
// the queue, so the program hears of it in turn with everything else.
// Nothing reaches a control of a disabled window, or a disabled control.
#pragma once

#include "platform/win32.h"

// The mouse button went down on a control (it takes the focus).
void userControlPressed(HWND control);
// The user clicked a button: BM_CLICK, as a press and release over it.
void userButtonClicked(HWND button);
// A combo box's list was dropped down, an entry chosen in it, the list closed.
void userComboDroppedDown(HWND combo);
void userComboChose(HWND combo, int index);
void userComboClosedUp(HWND combo);
// A scroll bar gesture: an SB_ code, with the thumb's position for
// SB_THUMBTRACK and SB_THUMBPOSITION.
void userScrollGesture(HWND bar, int code, int position);
// The user left an edit field with this text (UTF-8), its caret `caret`
// bytes into it.
void userEditChanged(HWND edit, const char* text, int caret);
// A key went down (WM_KEYDOWN) or up (WM_KEYUP) in the dialog: it goes to
// the window with the focus when that lies in the dialog, else to the dialog.
void userDialogKey(HWND dialog, UINT message, WPARAM key, bool shift, bool alt);
// The message box opened with that serial number was closed with a button
// (IDOK, IDCANCEL).
void userMessageBoxClosed(int serial, int result);
