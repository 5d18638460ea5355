// GLYPHEDD, the deletion window "削除": shows the chosen record's name and
// asks before it is removed.
#pragma once

#include <QDialog>

class GLYPHEDD : public QDialog {
  public:
    // `name` as the shape list shows it. Accepted with "削除".
    GLYPHEDD(const QString& name, QWidget* parent);
};
