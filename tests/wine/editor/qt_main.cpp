// The test's main: the editor's windows here are shown by the Qt presenter
// on the offscreen platform, as the Linux build shows them, their texts
// measured in the fonts it draws them in; the screen as large as the Wine
// session's and of its density, so that no window is kept smaller.
#include "platform/qt/qt_presenter.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const QString config = QDir::temp().filePath("glyphix-wine-editor-screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280,
                       "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0) {
        return 2;
    }
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    QApplication application(argc, argv);
    installQtPresenter();
    int result = RUN_ALL_TESTS();
    QFile::remove(config);
    return result;
}
