// The program glyphix on Linux: once the window system answers, Qt and its
// presenter under the user layer, the viewer's resources registered as a
// resource compiler would link them, then the viewer's own WinMain.
#include "platform/qt/qt_presenter.h"
#include "platform/qt/window_system.h"
#include "platform/win32.h"
#include "viewer/resources/resources.h"

#include <QApplication>

#include <string>

int main(int argc, char** argv) {
    if (!windowSystemReachable("glyphix", argc, argv)) {
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("glyphix"));
    QApplication::setDesktopFileName(QStringLiteral("glyphix"));
    installQtPresenter();
    registerViewerResources();
    // The command line without the program's name, as Windows hands it over
    // (the viewer reads none).
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
    }
    return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOWNORMAL);
}
