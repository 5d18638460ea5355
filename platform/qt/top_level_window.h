// One top-level window record shown as one Qt window: the window manager's
// frame is the non-client area, a QMenuBar above the client area shows the
// menu bar, and the client area shows the record's back buffer pixel for
// pixel.
#pragma once

#include "platform/qt/x11_pixels.h"
#include "platform/user/presented_records.h"
#include "platform/user/window_metrics.h"
#include "platform/win32.h"

#include <QWidget>

class QMenuBar;
class ClientView;

class TopLevelWindow : public QWidget {
  public:
    TopLevelWindow(HWND window, bool framed);

    HWND handle() const { return window_; }
    QMenuBar* menuBar() const { return menuBar_; }
    ClientView* clientView() const { return clientView_; }

    // Puts the window where the record says: the frame's top left at the
    // outer rectangle's, the client area the record's size.
    void applyRecordPlacement();
    // Tells the layer where the window system has put the window.
    void reportPlacement();
    void refreshMenuBar();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Where the frame lies around the client area, once the window
    // manager's frame is known; false before.
    bool frameMargins(NonClientInsets* frame) const;
    // The first time the frame is known: when it is not the one the layer
    // assumed, the layer learns it and the window goes where the program
    // put it, so that its rectangle never drifts from run to run.
    bool correctedToRealFrame();
    void placeClient(const RECT& outer, const NonClientInsets& frame);
    // Tells the window manager the sizes the window is kept within (the
    // frame's own share taken off), so that the user's sizing stops there.
    void limitSizes(const NonClientInsets& frame);
    NonClientInsets recordFrame(const PresentedWindow& record) const;

    HWND window_;
    QMenuBar* menuBar_;
    ClientView* clientView_;
    bool placing_ = false;
    bool frameChecked_ = false;
    RECT requestedOuter_{};
};

// The client area: shows the back buffer and passes the mouse and keys that
// reach the program on to the layer. On X11 it is a window of its own that
// gets the back buffer's pixels straight (x11_pixels.h), outside Qt's
// backing store; elsewhere Qt paints it from the buffer.
class ClientView : public QWidget {
  public:
    ClientView(HWND window, QWidget* parent);
    ~ClientView() override;

    // Once the native windows exist: shows the buffer straight where the
    // window system allows it.
    void openDirectPixels();
    // The buffer's rectangle `area` (device pixels) has new pixels to show.
    void showPixels(const RECT& area);

    QPaintEngine* paintEngine() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void paintThroughQt(QPaintEvent* event);

    HWND window_;
    X11Pixels direct_;
};
