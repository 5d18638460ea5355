// The Qt widgets that show a dialog's controls. The user layer's records
// decide every state: a widget shows what its record says, never changes a
// check, a selection or a thumb on its own, and reports what the user does
// through dialog_system.h, so the program hears of it in Windows' terms.
#pragma once

#include "platform/user/presented_controls.h"
#include "platform/win32.h"

#include <QWidget>

class QKeyEvent;

// A widget for the control, a child of `parent`, or nullptr for a kind that
// shows nothing.
QWidget* makeControlWidget(HWND control, const PresentedControl& record, QWidget* parent);

// Brings the widget to the record's state (place and size included).
// `origin`: where the widget's parent lies in the area the record's place
// is given in; `fills`: whether the widget paints its whole place, or lets
// its parent's face show behind it.
void syncControlWidget(QWidget* widget, const PresentedControl& record, QPoint origin = {},
                       bool fills = true);

// Whether a press of the mouse on the widget gives its control the focus, as
// on Windows: a list's and an edit field's do.
bool takesMouseFocus(const QObject* widget);
// Whether Qt's own handling of the widget keeps the key: an edit field does
// what it does with its keys itself, but for the keys a dialog's keyboard
// takes (isDialogKey), which go to the layer as every other widget's.
bool leavesKeyToWidget(const QObject* widget, const QKeyEvent* event);
