#include "platform/qt/top_level_window.h"

#include "platform/gdi/surface.h"
#include "platform/qt/device_pixels.h"
#include "platform/qt/picture_image.h"
#include "platform/qt/qt_menu_keys.h"
#include "platform/qt/qt_menus.h"
#include "platform/qt/x11_connection.h"
#include "platform/user/picture_resources.h"
#include "platform/user/presented_records.h"
#include "platform/user/window_surface.h"
#include "platform/user/window_system.h"

#include <QCloseEvent>
#include <QCursor>
#include <QExposeEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QCursor cursorOf(HCURSOR cursor) {
    const PictureResource* picture = userCursorPicture(cursor);
    if (picture == nullptr) {
        return QCursor(Qt::ArrowCursor);
    }
    return QCursor(QPixmap::fromImage(pictureImage(*picture)), picture->hotX, picture->hotY);
}

qreal ratioOf(const QWidget* widget) {
    return widget->devicePixelRatioF();
}

} // namespace

TopLevelWindow::TopLevelWindow(HWND window, bool framed)
    : QWidget(nullptr, framed ? Qt::Window : Qt::Window | Qt::FramelessWindowHint), window_(window),
      menuBar_(new QMenuBar(this)), clientView_(new ClientView(window, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(clientView_);
    menuBar_->setVisible(false);
    useWindowsMenuKeys(menuBar_);
    PresentedWindow record;
    if (presentedWindow(window, &record)) {
        setWindowTitle(QString::fromStdString(record.caption));
        clientView_->setCursor(cursorOf(record.cursor));
    }
    // The native window exists from now on, so the window manager can be
    // asked about it before it is shown.
    winId();
    windowHandle()->installEventFilter(this);
    clientView_->openDirectPixels();
    if (clientView_->windowHandle() != nullptr) {
        clientView_->windowHandle()->installEventFilter(this);
    }
}

void TopLevelWindow::placeClient(const RECT& outer, const NonClientInsets& frame) {
    placing_ = true;
    qreal ratio = ratioOf(this);
    int width = outer.right - outer.left - frame.left - frame.right;
    int height = outer.bottom - outer.top - frame.top - frame.bottom;
    // Where the client area (the menu bar and the program's part below it)
    // lies: the frame the window manager adds around it then lies where the
    // program put the outer rectangle. Window managers differ in how they
    // read a frame position, but all keep a client position. The widget's
    // own geometry is set, not only its native window's: the widget maps
    // the client area to the screen from it, and a window manager that
    // confirms the position it was given sends no move to correct it. A
    // window the window system would refuse (no client area) gets the
    // smallest it allows.
    setGeometry(toLogical(outer.left + frame.left, ratio), toLogical(outer.top + frame.top, ratio),
                std::max(toLogical(width, ratio), 1), std::max(toLogical(height, ratio), 1));
    placing_ = false;
}

void TopLevelWindow::limitSizes(const NonClientInsets& frame) {
    POINT minimum{};
    POINT maximum{};
    if (!presentedTrackingSizes(window_, &minimum, &maximum)) {
        return;
    }
    qreal ratio = ratioOf(this);
    auto inside = [&](const POINT& outer) {
        return QSize(std::max(toLogical(outer.x - frame.left - frame.right, ratio), 1),
                     std::max(toLogical(outer.y - frame.top - frame.bottom, ratio), 1));
    };
    placing_ = true;
    setMinimumSize(inside(minimum));
    setMaximumSize(inside(maximum));
    placing_ = false;
}

// The frame the record has around its client area, the menu bar left out.
NonClientInsets TopLevelWindow::recordFrame(const PresentedWindow& record) const {
    int barHeight = record.menuBar != nullptr ? currentMenuBarHeight() : 0;
    return NonClientInsets{
        record.client.left - record.outer.left, record.client.top - record.outer.top - barHeight,
        record.outer.right - record.client.right, record.outer.bottom - record.client.bottom};
}

void TopLevelWindow::applyRecordPlacement() {
    PresentedWindow record;
    if (!presentedWindow(window_, &record)) {
        return;
    }
    requestedOuter_ = record.outer;
    limitSizes(recordFrame(record));
    placeClient(record.outer, recordFrame(record));
}

bool TopLevelWindow::frameMargins(NonClientInsets* frame) const {
    QMargins margins = windowHandle()->frameMargins();
    if (margins.isNull()) {
        return false;
    }
    qreal ratio = ratioOf(this);
    *frame = NonClientInsets{toDevice(margins.left(), ratio), toDevice(margins.top(), ratio),
                             toDevice(margins.right(), ratio), toDevice(margins.bottom(), ratio)};
    return true;
}

bool TopLevelWindow::correctedToRealFrame() {
    NonClientInsets real{};
    if (frameChecked_ || !(windowFlags() & Qt::Window) ||
        (windowFlags() & Qt::FramelessWindowHint) || !frameMargins(&real)) {
        return false;
    }
    frameChecked_ = true;
    PresentedWindow record;
    if (!presentedWindow(window_, &record)) {
        return false;
    }
    NonClientInsets assumed = frameInsetsForStyle(record.style);
    if (assumed.left == real.left && assumed.top == real.top && assumed.right == real.right &&
        assumed.bottom == real.bottom) {
        return false;
    }
    userSetFrameMetrics(real, currentMenuBarHeight());
    limitSizes(real);
    placeClient(requestedOuter_, real);
    return true;
}

void TopLevelWindow::reportPlacement() {
    if (!isVisible() || placing_ || correctedToRealFrame()) {
        return;
    }
    qreal ratio = ratioOf(this);
    QRect clientArea(clientView_->mapToGlobal(QPoint(0, 0)), clientView_->size());
    RECT client = deviceRect(clientArea, ratio);
    NonClientInsets known{};
    PresentedWindow record;
    if (frameMargins(&known) || !presentedWindow(window_, &record)) {
        userSystemPlacedWindow(window_, deviceRect(frameGeometry(), ratio), client);
        return;
    }
    // Until the window manager tells its frame, the frame is the one the
    // layer assumes (the menu bar included), not none.
    RECT outer{client.left - (record.client.left - record.outer.left),
               client.top - (record.client.top - record.outer.top),
               client.right + (record.outer.right - record.client.right),
               client.bottom + (record.outer.bottom - record.client.bottom)};
    userSystemPlacedWindow(window_, outer, client);
}

void TopLevelWindow::refreshMenuBar() {
    PresentedWindow record;
    if (!presentedWindow(window_, &record)) {
        return;
    }
    fillMenuBar(menuBar_, window_, record.menuBar);
}

void TopLevelWindow::closeEvent(QCloseEvent* event) {
    // The program decides: the close button and the window manager's keys
    // are its system menu's close command.
    event->ignore();
    userSystemRequestsClose(window_);
}

void TopLevelWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    reportPlacement();
}

void TopLevelWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    reportPlacement();
}

void TopLevelWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    clientView_->setFocus();
}

void TopLevelWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        userSystemChangedState(window_, isMinimized(), isMaximized());
        reportPlacement();
    }
}

// What the window system uncovers must be painted again, as on Windows; what
// a closed menu uncovers is not, since menus keep the pixels under them.
// The client area is the top level's own part below the menu bar, or, on
// X11, a window of its own that gets its own exposures.
bool TopLevelWindow::eventFilter(QObject* watched, QEvent* event) {
    bool ofClient = watched == clientView_->windowHandle();
    if ((watched == windowHandle() || ofClient) && event->type() == QEvent::Expose) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QRegion region = static_cast<QExposeEvent*>(event)->region();
        QT_WARNING_POP
        QWidget* exposed = ofClient ? static_cast<QWidget*>(clientView_) : this;
        QPoint clientOffset = ofClient ? QPoint(0, 0) : clientView_->mapTo(this, QPoint(0, 0));
        for (const QRect& rect : region) {
            QRect global(exposed->mapToGlobal(rect.topLeft()), rect.size());
            if (underClosedMenu(global)) {
                continue;
            }
            QRect inClient = rect.translated(-clientOffset).intersected(clientView_->rect());
            if (!inClient.isEmpty()) {
                userSystemExposed(window_, deviceRect(inClient, ratioOf(this)));
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

ClientView::ClientView(HWND window, QWidget* parent) : QWidget(parent), window_(window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    // The right button comes as a plain mouse event: the layer turns it into
    // the window's context menu, which is its system menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    if (x11Connection() != nullptr) {
        setAttribute(Qt::WA_NativeWindow);
    }
}

ClientView::~ClientView() {
    x11ClosePixels(&direct_);
}

void ClientView::openDirectPixels() {
    if (!testAttribute(Qt::WA_NativeWindow) || !x11OpenPixels(winId(), &direct_)) {
        return;
    }
    // Qt neither keeps a copy of the client area nor paints it: paint events
    // put the buffer's pixels on the window.
    setAttribute(Qt::WA_PaintOnScreen);
}

QPaintEngine* ClientView::paintEngine() const {
    return direct_.window != 0 ? nullptr : QWidget::paintEngine();
}

void ClientView::showPixels(const RECT& area) {
    if (direct_.window == 0) {
        update(coveringLogicalRect(area, devicePixelRatioF()));
        return;
    }
    GdiPixels buffer{};
    if (gdiBitmapPixels(userWindowBackBuffer(window_), &buffer)) {
        x11ShowPixels(direct_, buffer, area);
        x11SendPixels();
    }
}

void ClientView::paintEvent(QPaintEvent* event) {
    if (direct_.window == 0) {
        paintThroughQt(event);
        return;
    }
    GdiPixels buffer{};
    if (!gdiBitmapPixels(userWindowBackBuffer(window_), &buffer)) {
        buffer = GdiPixels{nullptr, 0, 0};
    }
    qreal ratio = devicePixelRatioF();
    for (const QRect& rect : event->region()) {
        x11ShowPixels(direct_, buffer, coveredDeviceRect(rect, ratio));
    }
    x11SendPixels();
}

// The back buffer's memory is shown as it is, one pixel for one device
// pixel; what lies beyond it (a client area larger than the buffer for a
// moment during a resize) is black.
void ClientView::paintThroughQt(QPaintEvent* event) {
    QPainter painter(this);
    GdiPixels buffer{};
    qreal ratio = devicePixelRatioF();
    if (!gdiBitmapPixels(userWindowBackBuffer(window_), &buffer)) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    QImage image(reinterpret_cast<const uchar*>(buffer.pixels), buffer.width, buffer.height,
                 static_cast<qsizetype>(buffer.width) * 4, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QRect shown(0, 0, toLogical(buffer.width, ratio), toLogical(buffer.height, ratio));
    for (const QRect& rect : event->region()) {
        QRect inside = rect.intersected(shown);
        if (!inside.isEmpty()) {
            RECT source = deviceRect(inside, ratio);
            painter.drawImage(inside.topLeft(), image,
                              QRect(source.left, source.top, source.right - source.left,
                                    source.bottom - source.top));
        }
        QRegion outside = QRegion(rect).subtracted(shown);
        for (const QRect& part : outside) {
            painter.fillRect(part, Qt::black);
        }
    }
}

// The menu bar coming or going resizes the client area alone.
void ClientView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (auto* top = dynamic_cast<TopLevelWindow*>(parentWidget())) {
        top->reportPlacement();
    }
}

void ClientView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        qreal ratio = devicePixelRatioF();
        QPoint global = event->globalPosition().toPoint();
        userSystemContextMenu(window_, toDevice(global.x(), ratio), toDevice(global.y(), ratio),
                              false);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// The keys of the system menu and the window's commands, as they reach the
// program (a window manager may keep Alt+Space and Alt+F4 for itself).
void ClientView::keyPressEvent(QKeyEvent* event) {
    bool alt = event->modifiers() & Qt::AltModifier;
    bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Menu:
        userSystemContextMenu(window_, 0, 0, true);
        return;
    case Qt::Key_F10:
        if (shift) {
            userSystemContextMenu(window_, 0, 0, true);
        } else {
            userSystemKey(window_, WM_SYSKEYDOWN, VK_F10, alt);
        }
        return;
    case Qt::Key_Space:
        if (alt) {
            userSystemKey(window_, WM_SYSKEYDOWN, VK_SPACE, true);
            return;
        }
        break;
    case Qt::Key_F4:
        if (alt) {
            userSystemKey(window_, WM_SYSKEYDOWN, VK_F4, true);
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}
