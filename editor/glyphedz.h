// GLYPHEDZ, the restrictions window "制限": the rules for figures, with the
// diagram of the figures "Ａ" to "Ｈ" and the four "追加" option buttons in
// their colours.
#pragma once

#include <QDialog>

class GLYPHEDZ : public QDialog {
  public:
    // `pointCount`: the points of the shape on the grid, shown with the limit.
    GLYPHEDZ(int pointCount, QWidget* parent);
};
