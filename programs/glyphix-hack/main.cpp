// The program glyphix-hack: GLYPHIX as a screensaver hack of xscreensaver
// (and of the screen lockers that run its hacks). Qt and its presenter under
// the user layer, the X window to draw in as a window of that layer, then
// the screensaver's own WinMain, the one glyphix.scr has on Windows, started
// as Windows starts a screensaver's preview: "/p HWND", the animation in a
// child of that window, as large as it and ending with it.
#include "platform/qt/qt_presenter.h"
#include "platform/qt/window_system.h"
#include "platform/qt/x11_host.h"
#include "platform/win32.h"
#include "programs/glyphix-hack/hack_arguments.h"
#include "programs/glyphix-hack/xscreensaver_settings.h"
#include "viewer/resources/resources.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A screensaver runs with nobody to read what Qt has to say (a missing
// runtime folder, say); only what ends the program is told.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "glyphix-hack: %s\n", message.toLocal8Bit().constData());
    }
}

X11HostKind hostKind(HackTarget target) {
    switch (target) {
    case HackTarget::root:
        return X11HostKind::root;
    case HackTarget::own:
        return X11HostKind::own;
    case HackTarget::given:
    case HackTarget::help:
    default:
        return X11HostKind::given;
    }
}

} // namespace

int main(int argc, char** argv) {
    HackArguments arguments{};
    std::string error;
    if (!readHackArguments(argc, argv, std::getenv("XSCREENSAVER_WINDOW"), &arguments, &error)) {
        std::fprintf(stderr, "glyphix-hack: %s\n%s", error.c_str(), hackUsage());
        return 2;
    }
    if (arguments.target == HackTarget::help) {
        std::fputs(hackUsage(), stdout);
        return 0;
    }
    // Qt's own X11 platform: the hack draws in X windows.
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (!windowSystemReachable("glyphix-hack", argc, argv)) {
        return 1;
    }
    qInstallMessageHandler(quietMessages);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("glyphix-hack"));
    installQtPresenter();
    registerViewerResources();
    const X11HostRequest request{hostKind(arguments.target), arguments.window,
                                 desktopGrabAllowedHere()};
    HWND host = x11OpenHostWindow(request, &error);
    if (host == nullptr) {
        std::fprintf(stderr, "glyphix-hack: %s\n", error.c_str());
        return 1;
    }
    std::string commandLine = "/p " + std::to_string(reinterpret_cast<uintptr_t>(host));
    return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOWNORMAL);
}
