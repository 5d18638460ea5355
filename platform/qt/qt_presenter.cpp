// The presenter's hooks: one TopLevelWindow per window record, the waits of
// the layer's loops as Qt event processing, the screen as a grab of it.
#include "platform/qt/qt_presenter.h"

#include "platform/qt/device_pixels.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_menu_keys.h"
#include "platform/qt/qt_menus.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/top_level_window.h"
#include "platform/qt/x11_frame.h"
#include "platform/qt/x11_host.h"
#include "platform/qt/x11_pixels.h"
#include "platform/qt/x11_shared_pixels.h"
#include "platform/user/dialog_units.h"
#include "platform/user/presented_records.h"
#include "platform/user/presenter.h"
#include "platform/user/screen.h"
#include "platform/user/system_colours.h"
#include "platform/user/window_metrics.h"

#include <QApplication>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <map>

namespace {

std::map<HWND, TopLevelWindow*> windows;

TopLevelWindow* windowOf(HWND handle) {
    auto found = windows.find(handle);
    return found != windows.end() ? found->second : nullptr;
}

// The window shown for the top-level window a child lies in.
TopLevelWindow* parentWindowOf(HWND child) {
    return windowOf(GetParent(child));
}

qreal screenRatio() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

// The layer's wait: Qt's events until one has come or the time is up.
void wait(int timeoutMs) {
    if (timeoutMs == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    static QTimer* wakeUp = [] {
        auto* timer = new QTimer();
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        return timer;
    }();
    if (timeoutMs > 0) {
        wakeUp->start(timeoutMs);
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    wakeUp->stop();
}

// Set while the menu bar's height is still to be learnt once a window is
// on screen.
bool menuBarHeightWanted = false;

// The menu bar's height in the style Qt draws it with.
void learnMenuBarHeight() {
    menuBarHeightWanted = false;
    static bool learnt = false;
    if (learnt) {
        return;
    }
    learnt = true;
    QMenuBar probe;
    probe.addAction(QStringLiteral("Menu"));
    int barHeight = toDevice(probe.sizeHint().height(), screenRatio());
    userSetFrameMetrics(frameInsetsForStyle(WS_OVERLAPPEDWINDOW), barHeight);
}

// The window manager's frame, learnt once from the first framed window, so
// that every rectangle of the program (and the desktop snapshot's
// alignment) is the real one from the start. The menu bar's height costs
// Qt's first set-up of its style's icons and fonts, some milliseconds:
// unless this window has a bar already, it is learnt in the wait after the
// first paint that reaches the screen (present below), so that it holds up
// neither the start nor that paint, and before the program could show a
// bar.
void learnFrame(TopLevelWindow* window, bool hasMenuBar) {
    static bool learnt = false;
    // The frame of a window the user can size, which the layer assumes for
    // every such window.
    NonClientInsets frame{};
    if (learnt || !requestFrameExtents(window, &frame)) {
        return;
    }
    learnt = true;
    userSetFrameMetrics(frame, currentMenuBarHeight());
    if (hasMenuBar) {
        learnMenuBarHeight();
    } else {
        menuBarHeightWanted = true;
    }
}

void windowCreated(HWND handle) {
    if (dialogWindowCreated(handle) || x11HostWindowCreated(handle)) {
        return;
    }
    PresentedWindow record;
    if (!presentedWindow(handle, &record)) {
        return;
    }
    bool framed = (record.style & WS_CAPTION) == WS_CAPTION;
    auto* window = new TopLevelWindow(handle, record, windowOf(GetWindow(handle, GW_OWNER)));
    windows[handle] = window;
    if (framed && (record.style & WS_THICKFRAME)) {
        learnFrame(window, record.menuBar != nullptr);
    }
}

void windowDestroyed(HWND handle) {
    if (dialogWindowDestroyed(handle) || x11HostWindowDestroyed(handle)) {
        return;
    }
    TopLevelWindow* window = windowOf(handle);
    if (window == nullptr) {
        return;
    }
    closePopupMenuOf(handle);
    windows.erase(handle);
    delete window;
}

void windowShown(HWND handle, int command) {
    if (dialogWindowShown(handle, command) || x11HostWindowShown(handle)) {
        return;
    }
    TopLevelWindow* window = windowOf(handle);
    if (window == nullptr) {
        return;
    }
    switch (command) {
    case SW_HIDE:
        window->hide();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        window->showMinimized();
        break;
    case SW_MAXIMIZE:
        window->showMaximized();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
        window->showNormal();
        window->activateWindow();
        break;
    default:
        window->show();
        break;
    }
}

void windowPlaced(HWND handle) {
    if (dialogWindowPlaced(handle)) {
        return;
    }
    if (TopLevelWindow* window = windowOf(handle)) {
        window->applyRecordPlacement();
    }
}

void menuBarChanged(HWND handle) {
    if (menuBarHeightWanted) {
        learnMenuBarHeight();
    }
    if (TopLevelWindow* window = windowOf(handle)) {
        window->refreshMenuBar();
    }
}

// The view that shows the window's client area: a top-level window's own,
// or that of a child that draws itself; nullptr for any other.
ClientView* clientViewOf(HWND handle) {
    if (TopLevelWindow* window = windowOf(handle)) {
        return window->clientView();
    }
    TopLevelWindow* parent = parentWindowOf(handle);
    return parent != nullptr ? parent->childView(handle) : nullptr;
}

void present(HWND handle, const RECT& area) {
    if (x11HostPresent(handle, area)) {
        return;
    }
    if (ClientView* view = clientViewOf(handle)) {
        view->showPixels(area);
    }
    if (menuBarHeightWanted) {
        TopLevelWindow* window = windowOf(handle);
        if (window != nullptr && window->windowHandle()->isExposed()) {
            menuBarHeightWanted = false;
            QTimer::singleShot(0, learnMenuBarHeight);
        }
    }
}

void childCreated(HWND child) {
    if (x11HostWindowCreated(child)) {
        return;
    }
    if (TopLevelWindow* parent = parentWindowOf(child)) {
        parent->addChild(child);
    }
}

void childChanged(HWND child) {
    if (TopLevelWindow* parent = parentWindowOf(child)) {
        parent->syncChild(child);
    }
}

void childDestroyed(HWND child) {
    if (x11HostWindowDestroyed(child)) {
        return;
    }
    if (TopLevelWindow* parent = parentWindowOf(child)) {
        parent->removeChild(child);
    }
}

void showCursor(HWND handle, HCURSOR cursor) {
    if (ClientView* view = clientViewOf(handle)) {
        view->showCursor(cursor);
    }
}

// The colours of Qt's style as the system's, so that what a program paints
// in them matches the widgets that show its controls.
void learnSystemColours() {
    QPalette palette = QApplication::palette();
    auto set = [](int index, const QColor& colour) {
        userSetSystemColour(index, RGB(colour.red(), colour.green(), colour.blue()));
    };
    set(COLOR_BTNFACE, palette.color(QPalette::Window));
    set(COLOR_BTNTEXT, palette.color(QPalette::ButtonText));
    set(COLOR_WINDOW, palette.color(QPalette::Base));
    set(COLOR_WINDOWTEXT, palette.color(QPalette::WindowText));
    set(COLOR_GRAYTEXT, palette.color(QPalette::Disabled, QPalette::WindowText));
    set(COLOR_BTNSHADOW, palette.color(QPalette::Dark));
    set(COLOR_BTNHIGHLIGHT, palette.color(QPalette::Light));
    set(COLOR_HIGHLIGHT, palette.color(QPalette::Highlight));
    set(COLOR_HIGHLIGHTTEXT, palette.color(QPalette::HighlightedText));
}

void openPopup(HWND owner, HMENU menu, int x, int y, bool systemMenu) {
    qreal ratio = screenRatio();
    openPopupMenu(owner, menu, QPoint(toLogical(x, ratio), toLogical(y, ratio)), systemMenu);
}

void activateMenuBar(HWND handle) {
    TopLevelWindow* window = windowOf(handle);
    if (window != nullptr && window->menuBar() != nullptr) {
        selectMenuBar(window->menuBar());
    }
}

void beginMoveSize(HWND handle, bool move) {
    TopLevelWindow* window = windowOf(handle);
    if (window == nullptr || startKeyboardMoveSize(window, move)) {
        return;
    }
    if (move) {
        window->windowHandle()->startSystemMove();
    } else {
        window->windowHandle()->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
    }
}

// The whole screen as it looks now, in device pixels: on X11 written by the
// server straight into shared memory, else through Qt's grab; nothing where
// the platform gives no picture of it (the offscreen platform, Wayland). In
// an X window the program was given, the picture fixed with it.
bool readScreen() {
    if (x11HostHoldsScreen()) {
        return true;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return false;
    }
    const RECT area = deviceRect(screen->geometry(), screen->devicePixelRatio());
    if (x11ReadScreen(area, userSetScreenMemory)) {
        return true;
    }
    QImage image = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || image.bytesPerLine() != image.width() * 4) {
        return false;
    }
    return userSetScreen(image.width(), image.height(),
                         reinterpret_cast<const uint32_t*>(image.constBits()));
}

} // namespace

void installQtPresenter() {
    UserPresenter hooks{};
    hooks.wait = wait;
    hooks.windowCreated = windowCreated;
    hooks.windowDestroyed = windowDestroyed;
    hooks.windowShown = windowShown;
    hooks.windowPlaced = windowPlaced;
    hooks.menuBarChanged = menuBarChanged;
    hooks.present = present;
    hooks.backBufferMemory = x11BackBufferMemory;
    hooks.openPopup = openPopup;
    hooks.activateMenuBar = activateMenuBar;
    hooks.beginMoveSize = beginMoveSize;
    hooks.readScreen = readScreen;
    hooks.childCreated = childCreated;
    hooks.childChanged = childChanged;
    hooks.childDestroyed = childDestroyed;
    hooks.showCursor = showCursor;
    userSetPresenter(&hooks);
    installQtDialogPresenter();
    installQtTextBackend();
    learnSystemColours();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QSize size = screen->size() * screen->devicePixelRatio();
        userSetScreen(size.width(), size.height(), nullptr);
        userSetScreenDpi(qRound(screen->logicalDotsPerInchY() * screen->devicePixelRatio()));
    }
}

void showFocusInTopLevelWindows(HWND focus) {
    for (const auto& [handle, window] : windows) {
        window->showFocus(focus);
    }
}

QWidget* topLevelWidgetOf(HWND window) {
    return windowOf(window);
}
