// glyphed: the shape editor. Shows the start window while every record of
// the section "MOJI ZAHYO" of "glyphix.ini" is read, then the main window.
#include "editor/editor_look.h"
#include "editor/glyphed.h"
#include "editor/glyphedi.h"
#include "editor/model/record_book.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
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
