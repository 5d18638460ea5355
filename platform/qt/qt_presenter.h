// The Qt 6 presenter: shows the user layer's top-level windows, menus and
// the screen through Qt Widgets. A QApplication must exist first.
#pragma once

// Installs the presenter into the user layer and gives the layer the
// screen's size (its contents are read when a hidden window's context asks).
void installQtPresenter();
