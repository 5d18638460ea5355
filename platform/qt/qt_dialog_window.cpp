#include "platform/qt/qt_dialog_window.h"

#include "platform/qt/device_pixels.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/virtual_keys.h"
#include "platform/qt/x11_frame.h"
#include "platform/user/dialog_system.h"
#include "platform/user/presented_controls.h"
#include "platform/user/presented_records.h"
#include "platform/user/window_system.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>

namespace {

// As in Windows, a group box paints no face: the controls in it show
// through it, those that the template makes after it (and so below it) too.
bool fillsItsPlace(const QWidget* widget) {
    return qobject_cast<const QGroupBox*>(widget) == nullptr;
}

} // namespace

QFont dialogFont() {
    QScreen* screen = QGuiApplication::primaryScreen();
    qreal dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    QFont font;
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("DejaVu Sans")});
    // The dialog font's characters are 16 pixels high at 96 dots per inch;
    // 12 pixels of glyph fit in that line.
    font.setPixelSize(qRound(12 * dpi / 96.0));
    return font;
}

// A dialog without an owner is a top-level window of its own, as on Windows:
// no window it is transient for keeps it above another (a click on the main
// window brings that one to the front), while its frame is a dialog's.
DialogWindow::DialogWindow(HWND dialog)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dialog_(dialog) {
    setFont(dialogFont());
    setFocusPolicy(Qt::StrongFocus);
    installEventFilter(this);
    PresentedWindow record;
    if (presentedWindow(dialog, &record)) {
        setWindowTitle(QString::fromStdString(record.caption));
    }
    applyRecordPlacement();
    askForDialogFrame(this);
}

void DialogWindow::build() {
    for (HWND control : presentedControlsOf(dialog_)) {
        PresentedControl record;
        if (!presentedControl(control, &record)) {
            continue;
        }
        QWidget* widget = makeControlWidget(control, record, this);
        if (widget == nullptr) {
            continue;
        }
        widget->installEventFilter(this);
        syncControlWidget(widget, record, {}, fillsItsPlace(widget));
        // Each one below those before it: the first control is on top.
        widget->lower();
        controls_.emplace_back(control, widget);
    }
}

QWidget* DialogWindow::widgetOf(HWND control) const {
    for (const auto& [window, widget] : controls_) {
        if (window == control) {
            return widget;
        }
    }
    return nullptr;
}

void DialogWindow::syncControl(HWND control) {
    PresentedControl record;
    QWidget* widget = widgetOf(control);
    if (widget != nullptr && presentedControl(control, &record)) {
        syncControlWidget(widget, record, {}, fillsItsPlace(widget));
    }
}

// As a keyboard move of the focus, so that the style draws its mark: the
// dialog shows where the focus is whichever way it came there. As in
// Windows, the focus given to a dialog (or one of its controls) whose window
// is not the active one activates it: so the keyboard comes back to a dialog
// when a dialog opened from its loop ends.
void DialogWindow::showFocus(HWND window) {
    QWidget* widget = window == dialog_ ? this : widgetOf(window);
    if (widget == nullptr) {
        return;
    }
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (isVisible() && !isActiveWindow()) {
        raise();
        activateWindow();
    }
    widget->setFocus(Qt::TabFocusReason);
    if (widget != this) {
        widget->update();
    }
}

void DialogWindow::applyRecordPlacement() {
    PresentedWindow record;
    if (!presentedWindow(dialog_, &record)) {
        return;
    }
    QRect client = coveringLogicalRect(record.client, devicePixelRatioF());
    setFixedSize(client.size());
    setGeometry(client);
}

void DialogWindow::reportPlacement() {
    if (!isVisible()) {
        return;
    }
    qreal ratio = devicePixelRatioF();
    QRect client(mapToGlobal(QPoint(0, 0)), size());
    userSystemPlacedWindow(dialog_, deviceRect(frameGeometry(), ratio), deviceRect(client, ratio));
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The close box is the program's: its answer comes as IDCANCEL.
    event->ignore();
    userSystemRequestsClose(dialog_);
}

void DialogWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    reportPlacement();
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    reportPlacement();
}

// Coming to the front keeps the focus mark, which Qt would otherwise drop
// until the next key.
void DialogWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focus = focusWidget()) {
            focus->update();
        }
    }
}

void DialogWindow::reportKey(const QKeyEvent* event) {
    bool press = event->type() == QEvent::KeyPress;
    WPARAM key = virtualKeyOf(event);
    // Windows repeats a held key as more key-downs and one key-up at the end.
    if (key == 0 || (!press && event->isAutoRepeat())) {
        return;
    }
    bool alt = event->modifiers() & Qt::AltModifier;
    bool shift = (event->modifiers() & Qt::ShiftModifier) || event->key() == Qt::Key_Backtab;
    UINT message = alt ? (press ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (press ? WM_KEYDOWN : WM_KEYUP);
    userDialogKey(dialog_, message, key, shift, alt);
}

// The keys go to the layer, never to Qt's own handling of the widgets but
// for what an edit field does with them itself; a wheel changes nothing, as
// on the Windows of the dialog; the mouse on a list or a field gives it the
// focus.
bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (leavesKeyToWidget(watched, static_cast<QKeyEvent*>(event))) {
            return false;
        }
        reportKey(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::Wheel:
        return watched != this;
    case QEvent::MouseButtonPress:
        if (takesMouseFocus(watched)) {
            for (const auto& [window, widget] : controls_) {
                if (widget == watched) {
                    userControlPressed(window);
                }
            }
        }
        return false;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
