// A nested message loop: pop-up menus run one while they are open, and so do
// modal dialogs and message boxes. It dispatches every window's messages, so
// timers and paints keep reaching their windows behind the menu or dialog.
#pragma once

#include "platform/win32.h"

// Runs until *done is true; the flag is looked at after every message and
// every wait, so a window procedure or the presenter may set it. A WM_QUIT
// taken on the way ends the loop and is posted again for the loop outside,
// as in Windows' own modal loops. A modal dialog's loop names the dialog:
// the messages of the dialog and its controls then pass IsDialogMessageA,
// which gives the dialog its keyboard (Tab, arrows, Enter, Esc).
void runModalLoop(const bool* done, HWND dialog = nullptr);
