// GLYPHEDH, the help window "座標設定のヘルプ": the operating instructions,
// "ＯＫ" to close it and "図形の制限" for the restrictions window.
#pragma once

#include <QDialog>

class GLYPHEDH : public QDialog {
  public:
    // `pointCount` is passed on to the restrictions window.
    GLYPHEDH(int pointCount, QWidget* parent);
};
