// The program glyphed on Linux: once the window system answers, Qt and its
// presenter under the user layer, the viewer's string table and the editor's
// icon registered as a resource compiler would link them, then the editor's
// own WinMain.
#include "editor/resources/resources.h"
#include "platform/qt/qt_presenter.h"
#include "platform/qt/window_system.h"
#include "platform/win32.h"
#include "viewer/resources/resources.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

const char usage[] = "usage: glyphed [Qt options such as -display DISPLAY]\n"
                     "       glyphed --help | --version\n";

// --help and --version are answered before Qt starts, so that they work
// without a display.
bool answeredAlone(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("glyphed %s\n", GLYPHIX_VERSION);
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (answeredAlone(argc, argv)) {
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (!windowSystemReachable("glyphed", argc, argv)) {
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("glyphed"));
    // Window systems match the windows to the menu entry glyphed.desktop.
    QApplication::setDesktopFileName(QStringLiteral("glyphed"));
    installQtPresenter();
    registerViewerResources();
    registerEditorResources();
    // The editor reads no command line, as Windows would hand it over.
    char commandLine[] = "";
    return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
}
