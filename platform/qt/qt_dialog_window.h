// One dialog record shown as one Qt window.
#pragma once

#include "platform/win32.h"

#include <QWidget>

#include <utility>
#include <vector>

class QKeyEvent;

class DialogWindow : public QWidget {
  public:
    explicit DialogWindow(HWND dialog);

    // Makes the control widgets from the records, in template order.
    void build();
    void syncControl(HWND control);
    // Puts the keyboard focus where the layer has it, if that is here.
    void showFocus(HWND window);
    // The client area where the record puts it.
    void applyRecordPlacement();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* widgetOf(HWND control) const;
    void reportPlacement();
    void reportKey(const QKeyEvent* event);

    HWND dialog_;
    std::vector<std::pair<HWND, QWidget*>> controls_;
};

// The font of every dialog and message box: the "system" font at 8 points
// as a Japanese font of the screen's density.
QFont dialogFont();
