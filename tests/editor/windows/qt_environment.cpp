// One QApplication for the window tests, on Qt's offscreen platform, with
// the editor's look.
#include "editor/editor_look.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = new QApplication(argc_, argv_);
        applyEditorLook();
    }
    void TearDown() override { delete application_; }

  private:
    int argc_ = 1;
    char name_[16] = "editor-windows";
    char* argv_[2] = {name_, nullptr};
    QApplication* application_ = nullptr;
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
