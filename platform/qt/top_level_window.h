// One top-level window record shown as one Qt window: the window manager's
// frame is the non-client area, a QMenuBar above the client area shows the
// menu bar, and the client area shows the record's back buffer pixel for
// pixel, its child windows over it: the system's controls as Qt widgets
// (qt_controls.h), a child that draws itself as a view of its own back
// buffer. A window without a sizing frame keeps the client size it was
// made with; an owned window stays in front of its owner.
#pragma once

#include "platform/qt/x11_pixels.h"
#include "platform/user/presented_records.h"
#include "platform/user/window_metrics.h"
#include "platform/win32.h"

#include <QWidget>

#include <utility>
#include <vector>

class QMenuBar;
class QKeyEvent;
class ClientView;

class TopLevelWindow : public QWidget {
  public:
    // `owner`: the window shown for the record's owner, or nullptr.
    TopLevelWindow(HWND window, const PresentedWindow& record, TopLevelWindow* owner);

    HWND handle() const { return window_; }
    // Null until the window first has a menu bar.
    QMenuBar* menuBar() const { return menuBar_; }
    ClientView* clientView() const { return clientView_; }

    // The child windows: made, brought to the record's state, gone.
    void addChild(HWND child);
    void syncChild(HWND child);
    void removeChild(HWND child);
    // The view of a child that draws itself, or nullptr.
    ClientView* childView(HWND child) const;
    // Puts the keyboard focus where the layer has it, if that is here.
    void showFocus(HWND window);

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
    QWidget* childWidget(HWND child) const;
    // Group boxes lie under every other control, as their face is empty on
    // Windows.
    void lowerGroupBoxes();
    // The widget that holds a control at `place` (client coordinates): the
    // innermost group box that it lies in, so that the box's face shows
    // behind it as it shows behind a Windows control, or the client area.
    QWidget* hostFor(QWidget* widget, const QRect& place) const;
    // A control moved into or out of a group box's face, stacked as it was
    // made among the widgets there.
    void moveToHost(QWidget* widget, QWidget* host);
    void restack(QWidget* host);
    bool filterChildEvent(HWND child, QWidget* widget, QEvent* event);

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
    bool resizable_;
    QMenuBar* menuBar_ = nullptr;
    ClientView* clientView_;
    bool placing_ = false;
    bool frameChecked_ = false;
    RECT requestedOuter_{};
    std::vector<std::pair<HWND, QWidget*>> children_;
};

// The client area of a window (the top level's, or a child's that draws
// itself): shows the back buffer and passes the mouse and keys on to the
// layer. On X11 it is a window of its own that gets the back buffer's pixels
// straight (x11_pixels.h), outside Qt's backing store, and so is every
// widget over it; elsewhere Qt paints it from the buffer.
class ClientView : public QWidget {
  public:
    // `topLevel`: the top-level window the keys are reported for.
    ClientView(HWND window, HWND topLevel, QWidget* parent);
    ~ClientView() override;

    // Once the native windows exist: shows the buffer straight where the
    // window system allows it.
    void openDirectPixels();
    // The buffer's rectangle `area` (device pixels) has new pixels to show.
    void showPixels(const RECT& area);
    // The cursor over it: a system cursor as Qt's own shape, a program's
    // picture, none for nullptr.
    void showCursor(HCURSOR cursor);

    QPaintEngine* paintEngine() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void paintThroughQt(QPaintEvent* event);
    void reportMouse(UINT message, const QMouseEvent* event, bool leftButton);

    HWND window_;
    HWND topLevel_;
    X11Pixels direct_;
    bool cursorShown_ = false;
    HCURSOR cursor_ = nullptr;
};
