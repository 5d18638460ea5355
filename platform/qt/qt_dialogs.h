// Dialogs shown with Qt Widgets: each dialog record becomes a fixed-size Qt
// dialog window whose controls are the widgets of qt_controls.h, placed from
// the records in device pixels, in the dialog font (a Japanese font that the
// install step brings). Message boxes are Qt message boxes, modal to their
// owner's window only. The layer keeps the dialog's focus and keyboard: every
// key pressed in the dialog is reported, none is handled by Qt.
#pragma once

#include "platform/win32.h"

// The window presenter hands dialog windows over to these; each returns
// whether the window was a dialog and so handled here.
bool dialogWindowCreated(HWND window);
bool dialogWindowDestroyed(HWND window);
bool dialogWindowShown(HWND window, int command);
bool dialogWindowPlaced(HWND window);

// Installs the dialog presenter's hooks into the user layer.
void installQtDialogPresenter();
