#include "platform/qt/top_level_window.h"

#include "platform/gdi/surface.h"
#include "platform/qt/device_pixels.h"
#include "platform/qt/picture_image.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_menu_keys.h"
#include "platform/qt/qt_menus.h"
#include "platform/qt/virtual_keys.h"
#include "platform/qt/x11_connection.h"
#include "platform/qt/x11_frame.h"
#include "platform/user/dialog_system.h"
#include "platform/user/picture_resources.h"
#include "platform/user/presented_records.h"
#include "platform/user/window_surface.h"
#include "platform/user/window_system.h"

#include <QCloseEvent>
#include <QCursor>
#include <QExposeEvent>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

namespace {

// The system's cursors as the window system's own shapes.
Qt::CursorShape systemCursorShape(HCURSOR cursor) {
    struct Shape {
        LPCSTR name;
        Qt::CursorShape shape;
    };
    static const Shape shapes[] = {
        {IDC_IBEAM, Qt::IBeamCursor},       {IDC_WAIT, Qt::WaitCursor},
        {IDC_CROSS, Qt::CrossCursor},       {IDC_SIZEALL, Qt::SizeAllCursor},
        {IDC_HAND, Qt::PointingHandCursor},
    };
    for (const Shape& known : shapes) {
        if (cursor == LoadCursorA(nullptr, known.name)) {
            return known.shape;
        }
    }
    return Qt::ArrowCursor;
}

QCursor cursorOf(HCURSOR cursor) {
    if (cursor == nullptr) {
        return QCursor(Qt::BlankCursor);
    }
    const PictureResource* picture = userCursorPicture(cursor);
    if (picture == nullptr) {
        return QCursor(systemCursorShape(cursor));
    }
    return QCursor(QPixmap::fromImage(pictureImage(*picture)), picture->hotX, picture->hotY);
}

qreal ratioOf(const QWidget* widget) {
    return widget->devicePixelRatioF();
}

bool isFramed(DWORD style) {
    return (style & WS_CAPTION) == WS_CAPTION;
}

// A framed window offers the window manager's buttons that its style asks
// for; a window with all of them is a plain Qt window.
Qt::WindowFlags flagsFor(DWORD style) {
    if (!isFramed(style)) {
        return Qt::Window | Qt::FramelessWindowHint;
    }
    constexpr DWORD everything = WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    if ((style & everything) == everything) {
        return Qt::Window;
    }
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (style & WS_MINIMIZEBOX) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (style & WS_MAXIMIZEBOX) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

// A turn of the wheel over `window`, with the mouse's place on the screen,
// as Windows gives it.
void reportWheel(HWND window, const QWheelEvent* wheel, qreal ratio, bool leftButton) {
    QPoint global = wheel->globalPosition().toPoint();
    userSystemWheel(window, wheel->angleDelta().y(), toDevice(global.x(), ratio),
                    toDevice(global.y(), ratio), inputStateOf(wheel, leftButton));
}

QIcon iconOf(HICON icon) {
    const PictureResource* picture = userIconPicture(icon);
    return picture != nullptr ? QIcon(QPixmap::fromImage(pictureImage(*picture))) : QIcon();
}

} // namespace

TopLevelWindow::TopLevelWindow(HWND window, const PresentedWindow& record, TopLevelWindow* owner)
    : QWidget(nullptr, flagsFor(record.style)), window_(window),
      resizable_((record.style & WS_THICKFRAME) != 0),
      clientView_(new ClientView(window, window, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(clientView_);
    setWindowTitle(QString::fromStdString(record.caption));
    clientView_->showCursor(record.cursor != nullptr ? record.cursor
                                                     : LoadCursorA(nullptr, IDC_ARROW));
    if (record.icon != nullptr) {
        setWindowIcon(iconOf(record.icon));
    }
    // The native window exists from now on, so the window manager can be
    // asked about it before it is shown.
    winId();
    windowHandle()->installEventFilter(this);
    if (owner != nullptr) {
        windowHandle()->setTransientParent(owner->windowHandle());
    }
    clientView_->openDirectPixels();
    if (clientView_->windowHandle() != nullptr) {
        clientView_->windowHandle()->installEventFilter(this);
    }
}

QWidget* TopLevelWindow::childWidget(HWND child) const {
    for (const auto& [handle, widget] : children_) {
        if (handle == child) {
            return widget;
        }
    }
    return nullptr;
}

ClientView* TopLevelWindow::childView(HWND child) const {
    return dynamic_cast<ClientView*>(childWidget(child));
}

// Each new child goes under those made before it, as in Windows, where the
// first made is on top.
void TopLevelWindow::addChild(HWND child) {
    PresentedControl record;
    if (childWidget(child) != nullptr || !presentedControl(child, &record)) {
        return;
    }
    bool surface = record.kind == PresentedControlKind::Surface;
    bool box = record.kind == PresentedControlKind::GroupBox;
    QWidget* host = surface || box
                        ? clientView_
                        : hostFor(nullptr, coveringLogicalRect(record.rect, ratioOf(this)));
    QWidget* widget = surface ? new ClientView(child, window_, clientView_)
                              : makeControlWidget(child, record, host);
    if (widget == nullptr) {
        return;
    }
    if (x11Connection() != nullptr && host == clientView_) {
        // Over the client area's own window, whose pixels would otherwise
        // cover a widget drawn into it.
        widget->setAttribute(Qt::WA_NativeWindow);
    }
    if (box) {
        // The controls it holds take their clicks; a click on its face goes
        // on to the client area, as on Windows.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    children_.emplace_back(child, widget);
    if (auto* view = dynamic_cast<ClientView*>(widget)) {
        view->openDirectPixels();
    } else {
        widget->installEventFilter(this);
    }
    syncChild(child);
    widget->lower();
    lowerGroupBoxes();
}

QWidget* TopLevelWindow::hostFor(QWidget* widget, const QRect& place) const {
    if (dynamic_cast<ClientView*>(widget) != nullptr ||
        qobject_cast<QGroupBox*>(widget) != nullptr) {
        return clientView_;
    }
    QWidget* host = clientView_;
    for (const auto& [handle, other] : children_) {
        auto* box = qobject_cast<QGroupBox*>(other);
        if (box != nullptr && box->geometry().contains(place) &&
            (host == clientView_ || host->geometry().contains(box->geometry()))) {
            host = box;
        }
    }
    return host;
}

void TopLevelWindow::moveToHost(QWidget* widget, QWidget* host) {
    if (widget->parentWidget() == host) {
        return;
    }
    widget->setParent(host);
    if (x11Connection() != nullptr && host == clientView_) {
        widget->setAttribute(Qt::WA_NativeWindow);
    }
    restack(host);
}

// As in Windows, the first made is on top.
void TopLevelWindow::restack(QWidget* host) {
    for (auto at = children_.rbegin(); at != children_.rend(); ++at) {
        if (at->second->parentWidget() == host) {
            at->second->raise();
        }
    }
    if (host == clientView_) {
        lowerGroupBoxes();
    }
}

void TopLevelWindow::lowerGroupBoxes() {
    for (const auto& [handle, widget] : children_) {
        if (qobject_cast<QGroupBox*>(widget) != nullptr) {
            widget->lower();
        }
    }
}

void TopLevelWindow::syncChild(HWND child) {
    QWidget* widget = childWidget(child);
    PresentedControl record;
    if (widget == nullptr || !presentedControl(child, &record)) {
        return;
    }
    if (auto* view = dynamic_cast<ClientView*>(widget)) {
        view->setGeometry(coveringLogicalRect(record.rect, ratioOf(this)));
        view->setEnabled(record.enabled);
        view->setVisible(record.visible);
        return;
    }
    QWidget* host = hostFor(widget, coveringLogicalRect(record.rect, ratioOf(this)));
    moveToHost(widget, host);
    syncControlWidget(widget, record, host == clientView_ ? QPoint() : host->pos(),
                      host == clientView_);
    if (qobject_cast<QGroupBox*>(widget) != nullptr) {
        // The controls in its face follow it, in or out.
        for (const auto& [handle, other] : children_) {
            if (qobject_cast<QGroupBox*>(other) == nullptr &&
                dynamic_cast<ClientView*>(other) == nullptr) {
                syncChild(handle);
            }
        }
    }
}

void TopLevelWindow::removeChild(HWND child) {
    for (auto at = children_.begin(); at != children_.end(); ++at) {
        if (at->first == child) {
            QWidget* widget = at->second;
            children_.erase(at);
            widget->hide();
            // The controls in a group box's face go back to the client area
            // before the box goes.
            for (const auto& [handle, other] : children_) {
                if (other->parentWidget() == widget) {
                    syncChild(handle);
                }
            }
            widget->deleteLater();
            return;
        }
    }
}

// As a keyboard move of the focus, so that the style draws its mark.
void TopLevelWindow::showFocus(HWND window) {
    if (window == window_) {
        clientView_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (QWidget* widget = childWidget(window)) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        widget->setFocus(Qt::TabFocusReason);
        widget->update();
    }
}

// The keys of a control go to the layer, never to Qt's own handling of the
// widget, but for what an edit field does with them itself (the dialog
// keys and Alt apart); a wheel reaches the control as WM_MOUSEWHEEL; the
// mouse on a list or a field gives it the focus.
bool TopLevelWindow::filterChildEvent(HWND child, QWidget* widget, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (leavesKeyToWidget(widget, key)) {
            return false;
        }
        reportWindowKey(window_, key);
        return true;
    }
    case QEvent::Wheel:
        reportWheel(child, static_cast<QWheelEvent*>(event), ratioOf(this), false);
        return true;
    case QEvent::MouseButtonPress:
        if (takesMouseFocus(widget)) {
            userControlPressed(child);
        }
        return false;
    default:
        return false;
    }
}

void TopLevelWindow::placeClient(const RECT& outer, const NonClientInsets& frame) {
    placing_ = true;
    qreal ratio = ratioOf(this);
    int width = outer.right - outer.left - frame.left - frame.right;
    int height = outer.bottom - outer.top - frame.top - frame.bottom;
    if (!resizable_) {
        setFixedSize(std::max(toLogical(width, ratio), 1), std::max(toLogical(height, ratio), 1));
    }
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
    // A window the user cannot size has its fixed size (placeClient).
    if (!resizable_ || !presentedTrackingSizes(window_, &minimum, &maximum)) {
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
    // The window manager's own figures are exact where Qt's logical margins
    // round a one-pixel border at a ratio of 2.
    if (currentFrameExtents(const_cast<TopLevelWindow*>(this), frame)) {
        return true;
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
    NonClientInsets assumed = recordFrame(record);
    if (assumed.left == real.left && assumed.top == real.top && assumed.right == real.right &&
        assumed.bottom == real.bottom) {
        return false;
    }
    if (resizable_) {
        userSetFrameMetrics(real, currentMenuBarHeight());
        limitSizes(real);
        placeClient(requestedOuter_, real);
        return true;
    }
    // A window the user cannot size keeps the client area it was made
    // with: the program sized that, the frame around it is the window
    // manager's.
    RECT outer = requestedOuter_;
    outer.right = outer.left + (record.client.right - record.client.left) + real.left + real.right;
    int barHeight = record.menuBar != nullptr ? currentMenuBarHeight() : 0;
    outer.bottom =
        outer.top + (record.client.bottom - record.client.top) + barHeight + real.top + real.bottom;
    placeClient(outer, real);
    return true;
}

namespace {

// `rect` moved so that its top left corner lies at `corner`.
RECT placedAt(const RECT& rect, POINT corner) {
    return RECT{corner.x, corner.y, corner.x + (rect.right - rect.left),
                corner.y + (rect.bottom - rect.top)};
}

} // namespace

void TopLevelWindow::reportPlacement() {
    if (!isVisible() || placing_ || correctedToRealFrame()) {
        return;
    }
    qreal ratio = ratioOf(this);
    QRect clientArea(clientView_->mapToGlobal(QPoint(0, 0)), clientView_->size());
    RECT client = deviceRect(clientArea, ratio);
    NonClientInsets known{};
    if (frameMargins(&known)) {
        // Framed, the window lies where the window server says: Qt's logical
        // places are a pixel off at odd device places. The window manager's
        // frame lies around the top-level window, which holds the menu bar
        // above the client area.
        POINT origin{};
        if (nativeScreenOrigin(clientView_, &origin)) {
            client = placedAt(client, origin);
        }
        RECT outer = deviceRect(geometry(), ratio);
        POINT corner{};
        if (nativeScreenOrigin(this, &corner)) {
            outer = placedAt(outer, corner);
        }
        outer = RECT{outer.left - known.left, outer.top - known.top, outer.right + known.right,
                     outer.bottom + known.bottom};
        userSystemPlacedWindow(window_, outer, client);
        return;
    }
    PresentedWindow record;
    if (!presentedWindow(window_, &record)) {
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

// A QMenuBar costs Qt's set-up of its style's icons and fonts, some
// milliseconds, so a window gets one only when it first has a menu bar to
// show, not at its creation.
void TopLevelWindow::refreshMenuBar() {
    PresentedWindow record;
    if (!presentedWindow(window_, &record) || (menuBar_ == nullptr && record.menuBar == nullptr)) {
        return;
    }
    if (menuBar_ == nullptr) {
        menuBar_ = new QMenuBar(this);
        useWindowsMenuKeys(menuBar_);
        layout()->setMenuBar(menuBar_);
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
    for (const auto& [child, widget] : children_) {
        if (widget == watched) {
            return filterChildEvent(child, widget, event);
        }
    }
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

ClientView::ClientView(HWND window, HWND topLevel, QWidget* parent)
    : QWidget(parent), window_(window), topLevel_(topLevel) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    // Windows tells a window of every move of the mouse over it.
    setMouseTracking(true);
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

void ClientView::showCursor(HCURSOR cursor) {
    if (cursorShown_ && cursor == cursor_) {
        return; // the same picture again, as at every move over the window
    }
    cursorShown_ = true;
    cursor_ = cursor;
    setCursor(cursorOf(cursor));
}

void ClientView::reportMouse(UINT message, const QMouseEvent* event, bool leftButton) {
    qreal ratio = devicePixelRatioF();
    QPoint at = event->position().toPoint();
    userSystemMouse(window_, message, toDevice(at.x(), ratio), toDevice(at.y(), ratio),
                    inputStateOf(event, leftButton));
}

// The left button as Windows' mouse messages; a double click is a second
// press, as for a class without CS_DBLCLKS.
void ClientView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        reportMouse(WM_LBUTTONDOWN, event, true);
        return;
    }
    QWidget::mousePressEvent(event);
}

void ClientView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ClientView::mouseMoveEvent(QMouseEvent* event) {
    reportMouse(WM_MOUSEMOVE, event, (event->buttons() & Qt::LeftButton) != 0);
}

void ClientView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        reportMouse(WM_LBUTTONUP, event, false);
        return;
    }
    if (event->button() == Qt::RightButton) {
        qreal ratio = devicePixelRatioF();
        QPoint global = event->globalPosition().toPoint();
        userSystemContextMenu(window_, toDevice(global.x(), ratio), toDevice(global.y(), ratio),
                              false);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void ClientView::wheelEvent(QWheelEvent* event) {
    reportWheel(window_, event, devicePixelRatioF(), (event->buttons() & Qt::LeftButton) != 0);
}

void ClientView::leaveEvent(QEvent* event) {
    userSystemMouseLeft(window_);
    QWidget::leaveEvent(event);
}

// Every key, as it reaches the program (a window manager may keep Alt+Space
// and Alt+F4 for itself).
void ClientView::keyPressEvent(QKeyEvent* event) {
    reportWindowKey(topLevel_, event);
}

void ClientView::keyReleaseEvent(QKeyEvent* event) {
    reportWindowKey(topLevel_, event);
}
