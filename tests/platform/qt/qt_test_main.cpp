// The Qt tests' main: one QApplication on the offscreen platform for the
// whole run, made before the first test and gone after the last, with the Qt
// presenter installed into the user layer.
#include "platform/qt/qt_presenter.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installQtPresenter();
    return RUN_ALL_TESTS();
}
