// GLYPHEDI, the start window "少々お待ち下さい", shown while the records
// are read: its white bar grows with the records read, from 60 twips to the
// whole track, and its status line names the record being read.
#pragma once

#include <QWidget>

class QLabel;

class GLYPHEDI : public QWidget {
  public:
    GLYPHEDI();

    // `done` of `total` records read; shows it at once.
    void showProgress(int done, int total);

    int barWidth() const;
    QString statusText() const;

  private:
    QWidget* bar_;
    QLabel* status_;
};
