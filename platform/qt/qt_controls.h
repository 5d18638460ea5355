// The Qt widgets that show a dialog's controls. The user layer's records
// decide every state: a widget shows what its record says, never changes a
// check, a selection or a thumb on its own, and reports what the user does
// through dialog_system.h, so the program hears of it in Windows' terms.
#pragma once

#include "platform/user/presented_controls.h"
#include "platform/win32.h"

#include <QWidget>

// A widget for the control, a child of `parent`, or nullptr for a kind that
// shows nothing.
QWidget* makeControlWidget(HWND control, const PresentedControl& record, QWidget* parent);

// Brings the widget to the record's state (place and size included).
void syncControlWidget(QWidget* widget, const PresentedControl& record);
