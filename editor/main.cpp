// glyphed: the shape editor. Shows the start window while every record of
// the section "MOJI ZAHYO" of "glyphix.ini" is read, then the main window.
#include "editor/editor_look.h"
#include "editor/glyphed.h"
#include "editor/glyphedi.h"
#include "editor/model/record_book.h"

#include <QApplication>
#include <QTimer>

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
    QApplication application(argc, argv);
    // Window systems match the windows to the menu entry glyphed.desktop.
    QApplication::setDesktopFileName(QStringLiteral("glyphed"));
    applyEditorLook();

    RecordBook book;
    {
        GLYPHEDI start;
        start.show();
        book.load([&start](int done, int total) { start.showProgress(done, total); });
    }
    GLYPHED window(book);
    window.show();
    // What the file held that the user should know, over the main window.
    QTimer::singleShot(0, &window, [&window] { window.showStartNotice(); });
    return QApplication::exec();
}
