// The Qt 6 presenter: shows the user layer's top-level windows, menus and
// the screen through Qt Widgets. A QApplication must exist first.
#pragma once

// Installs the presenter into the user layer and gives the layer the
// screen's size (its contents are read when a hidden window's context asks).
void installQtPresenter();

#include "platform/win32.h"

// Shows the keyboard focus where the layer has it, in whichever top-level
// window (no dialog) holds it.
void showFocusInTopLevelWindows(HWND focus);

class QWidget;
// The Qt window of a top-level window (no dialog), or nullptr.
QWidget* topLevelWidgetOf(HWND window);
