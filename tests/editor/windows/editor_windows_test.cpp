// The editor's windows driven as a user drives them, on Qt's offscreen
// platform: points dragged, a triangle drawn as a new line, a point
// deleted, a shape registered and saved, unsaved changes kept on closing.
#include "editor/glyphed.h"
#include "editor/glyphedi.h"
#include "editor/grid_view.h"
#include "tests/editor/edit_shape_print.h"
#include "tests/viewer/ini_fixture.h"
#include "window_test_support.h"

#include "platform/text/cp932.h"
#include "platform/win32.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// A square (points 1 to 4) and a triangle (5 to 7) as outer figures 1 and 2.
const EditShape twoFigures{
    1, {{1, {{-40, -40}, {40, -40}, {40, 40}, {-40, 40}}}, {2, {{50, -60}, {90, -60}, {70, -20}}}}};

std::string recordText(const EditShape& shape, const char* name) {
    char text[shapeValueMaxLength + 1];
    formatShapeRecord(shape.toRecord(name), text, sizeof text);
    return text;
}

const std::string viewerSection = "[GLYPHIX]\r\nSIZE=10\r\n";

class EditorWindows : public IniFileTest {
  protected:
    void SetUp() override {
        IniFileTest::SetUp();
        writeIni(viewerSection + "[MOJI ZAHYO]\r\nZAHYO1=" + recordText(twoFigures, "SQ") + "\r\n");
        book.load();
        window = std::make_unique<GLYPHED>(book);
        window->show();
        grid = window->findChild<GridView*>("grid");
        ASSERT_NE(grid, nullptr);
    }

    void TearDown() override {
        // Closing with unsaved work asks; the tests answer "はい".
        QString question;
        if (!book.closeQuestion().empty()) {
            answerNextMessage(&question, true);
        }
        window->close();
        dropPendingAnswers();
        window.reset();
        IniFileTest::TearDown();
    }

    // The editor started afresh on a file holding `records` after the
    // viewer's section.
    void reopen(const std::string& records) {
        window.reset();
        writeIni(viewerSection + "[MOJI ZAHYO]\r\n" + records);
        book.load();
        window = std::make_unique<GLYPHED>(book);
        window->show();
        grid = window->findChild<GridView*>("grid");
    }

    QPoint at(GridPoint point) const { return grid->pixelOf(point).toPoint(); }

    void drag(GridPoint from, GridPoint to) {
        QTest::mousePress(grid, Qt::LeftButton, {}, at(from));
        QPoint a = at(from);
        QPoint b = at(to);
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(grid, a + (b - a) * step / 4);
        }
        QTest::mouseRelease(grid, Qt::LeftButton, {}, b);
    }

    void clickGrid(GridPoint point, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid, Qt::LeftButton, modifiers, at(point));
    }

    void chooseMode(const char* name) {
        auto* option = window->findChild<QRadioButton*>(name);
        ASSERT_NE(option, nullptr) << name;
        option->click();
    }

    QString text(const char* name) const { return window->findChild<QLabel*>(name)->text(); }

    void press(const char* name) { window->findChild<QPushButton*>(name)->click(); }

    RecordBook book;
    std::unique_ptr<GLYPHED> window;
    GridView* grid = nullptr;
};

TEST_F(EditorWindows, APointDraggedInTheBasicModeMoves) {
    drag({40, 40}, {30, 50});
    EXPECT_EQ(book.shape().point(3), (GridPoint{30, 50}));
    // Refused: dragged across the square, the figure would cross itself.
    QString message;
    answerNextMessage(&message);
    drag({30, 50}, {-60, 0});
    EXPECT_EQ(message, "面が構成されなくなります");
    EXPECT_EQ(book.shape().point(3), (GridPoint{30, 50}));
}

TEST_F(EditorWindows, ATriangleIsAddedAsANewLine) {
    chooseMode("add3");
    clickGrid({-60, 60});
    drag({-60, 60}, {-20, 60});
    drag({-20, 60}, {-40, 90});
    ASSERT_EQ(book.shape().figures.size(), 3u);
    EXPECT_EQ(book.shape().figures[2], (Figure{3, {{-60, 60}, {-20, 60}, {-40, 90}}}));
    EXPECT_EQ(text("pointCount"), "10");
}

TEST_F(EditorWindows, APointIsDeletedAndATrianglesPointIsKept) {
    chooseMode("deletePoints");
    clickGrid({40, 40});
    EXPECT_EQ(book.shape().figures[0].points.size(), 3u);
    QString message;
    answerNextMessage(&message);
    clickGrid({90, -60});
    EXPECT_EQ(message, "面が構成されなくなります！");
    EXPECT_EQ(book.shape().pointCount(), 6);
}

TEST_F(EditorWindows, AShapeIsRegisteredUnderAJapaneseNameAndSaved) {
    chooseMode("deletePoints");
    clickGrid({-40, -40}, Qt::ShiftModifier); // the square goes; the triangle stays
    answerNextModal([](QWidget* modal) {
        auto* field = modal->findChild<QLineEdit*>();
        QString refused;
        answerNextMessage(&refused);
        // Typed one character at a time, as a keyboard with an input method would.
        for (QChar c : QString("さんかくAB")) {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // The field took 9 bytes: the last letter did not fit, and it says why.
        EXPECT_EQ(field->text(), "さんかくA");
        for (int wait = 0; refused.isEmpty() && wait < 200; ++wait) {
            QTest::qWait(10);
        }
        EXPECT_EQ(refused, "名前は９バイト（全角は２バイト）までです");
        for (QPushButton* button : modal->findChildren<QPushButton*>()) {
            if (button->text() == "登録") {
                button->click();
            }
        }
    });
    press("register");
    ASSERT_EQ(book.count(), 2);
    EXPECT_EQ(book.chosen(), 1);
    press("save");

    char value[600];
    GetPrivateProfileStringA("MOJI ZAHYO", "ZAHYO2", "", value, sizeof value, "glyphix.ini");
    EXPECT_EQ(cp932ToUtf8(value),
              "さんかくA,3,1,0,1,0,0,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
              "50,-60,90,-60,70,-20");
    GetPrivateProfileStringA("MOJI ZAHYO", "ZAHYO1", "", value, sizeof value, "glyphix.ini");
    EXPECT_EQ(std::string(value), recordText(twoFigures, "SQ"));
    EXPECT_EQ(readIni().substr(0, viewerSection.size()), viewerSection);
}

TEST_F(EditorWindows, ClosingWithUnsavedChangesAsksFirst) {
    drag({40, 40}, {30, 50});
    QString question;
    answerNextMessage(&question, false);
    window->close();
    EXPECT_EQ(question, "変更が保存されていません。\n保存せずに終了しますか？");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(EditorWindows, WithNinetyNineRecordsRegisteringIsRefusedAtOnce) {
    std::string records;
    for (int k = 1; k <= 99; ++k) {
        records += "ZAHYO" + std::to_string(k) + "=" + recordText(twoFigures, "SQ") + "\r\n";
    }
    reopen(records);
    QString message;
    answerNextMessage(&message); // a name window instead would be closed, unanswered
    press("register");
    EXPECT_EQ(message, "登録文字＆図形の最大数は９９です");
    answerNextMessage(&message);
    press("fromFont");
    EXPECT_EQ(message, "登録文字＆図形の最大数は９９です");
}

TEST_F(EditorWindows, TheWordOfASaveGoesWithTheNextEdit) {
    press("save");
    EXPECT_EQ(text("hint"), "設定を保存しました");
    drag({40, 40}, {30, 50});
    EXPECT_EQ(text("hint"), "ドラッグで移動　矢印キーで微調整");
    EXPECT_EQ(text("mark"), "未保存");
}

TEST_F(EditorWindows, ANewShapeBeginsBlankWithOuterFigure1) {
    press("newShape");
    EXPECT_TRUE(window->findChild<QRadioButton*>("add1")->isChecked());
    EXPECT_EQ(text("recordNumber"), "－");
    EXPECT_EQ(text("pointCount"), "0");
    clickGrid({0, 30});
    ASSERT_EQ(book.shape().figures.size(), 1u);
    EXPECT_EQ(book.shape().figures[0], (Figure{1, {{0, 30}}}));
    EXPECT_EQ(book.count(), 1); // in no record until it is registered
    EXPECT_EQ(text("mark"), "未登録");
}

TEST_F(EditorWindows, TheShapeListOpensWideEnoughForEveryName) {
    reopen("ZAHYO1=" + recordText(twoFigures, "WWWWWWWWW") + "\r\n");
    auto* list = window->findChild<QComboBox*>("shapeList");
    int name = list->view()->fontMetrics().horizontalAdvance("WWWWWWWWW");
    EXPECT_GT(name, list->width() - 30); // the box itself cuts it
    EXPECT_GE(list->view()->minimumWidth(), name + 10);
}

// The lower texts (the cursor's place, the hint, the credit and its icon)
// keep below them the margin the grid has above it.
TEST_F(EditorWindows, TheLowerTextsStandWithinTheWindow) {
    int margin = grid->parentWidget()->parentWidget()->geometry().top();
    for (const char* name : {"cursor", "hint", "icon"}) {
        auto* label = window->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_GE(window->height() - (label->geometry().bottom() + 1), margin) << name;
        EXPECT_GE(label->height(), label->sizeHint().height()) << name;
    }
}

TEST_F(EditorWindows, ASaveThatLeavesRecordsOutAsksFirst) {
    const std::string fifty = "P50,50,1,1,0,0,0,1,1,50" + std::string(",0,0") + [] {
        std::string rest;
        for (int c = 0; c < 11; ++c) {
            rest += ",0,0";
        }
        for (int k = 1; k <= 50; ++k) {
            rest += "," + std::to_string(k) + ",0";
        }
        return rest;
    }();
    reopen("ZAHYO1=" + recordText(twoFigures, "SQ") + "\r\nZAHYO2=" + fifty + "\r\n");
    auto* list = window->findChild<QComboBox*>("shapeList");
    EXPECT_EQ(list->itemText(1), "P50［50 ポイント］");
    const std::string before = readIni();
    QString question;
    answerNextMessage(&question, false);
    press("save");
    EXPECT_TRUE(question.contains("2 番目　P50（50 ポイント）")) << question.toStdString();
    EXPECT_EQ(readIni(), before);

    answerNextMessage(&question, true);
    press("save");
    EXPECT_EQ(keysOf("MOJI ZAHYO"), (std::vector<std::string>{"ZAHYO1"}));
    EXPECT_EQ(list->count(), 1);
}

TEST_F(EditorWindows, ASaveAfterAnotherProgramChangedTheRecordsAsks) {
    const std::string theirs = viewerSection +
                               "[MOJI ZAHYO]\r\nZAHYO1=" + recordText(twoFigures, "SQ") +
                               "\r\nZAHYO2=" + recordText(twoFigures, "THEIRS") + "\r\n";
    drag({40, 40}, {30, 50});
    writeIni(theirs);
    QString question;
    answerNextMessage(&question, true); // read theirs afresh
    press("save");
    EXPECT_TRUE(question.startsWith("ファイルの記録が、読み込んだ後にほかのプログラムによって"));
    EXPECT_EQ(readIni(), theirs);
    EXPECT_EQ(window->findChild<QComboBox*>("shapeList")->count(), 2);
    EXPECT_FALSE(book.hasUnsavedChanges());

    drag({40, 40}, {30, 50});
    writeIni(viewerSection + "[MOJI ZAHYO]\r\nZAHYO1=" + recordText(twoFigures, "NEWER") + "\r\n");
    answerNextMessage(&question, false); // write ours over it
    press("save");
    EXPECT_EQ(keysOf("MOJI ZAHYO"), (std::vector<std::string>{"ZAHYO1", "ZAHYO2"}));
    EXPECT_FALSE(book.hasUnsavedChanges());
}

TEST(EditorStartWindow, TheBarAndTheStatusLineFollowTheReading) {
    GLYPHEDI start;
    start.show();
    start.showProgress(1, 4);
    int first = start.barWidth();
    EXPECT_EQ(start.statusText(), "■ ZAHYO1 読み込み中 ■");
    start.showProgress(4, 4);
    EXPECT_GT(start.barWidth(), 3 * first);
    EXPECT_EQ(start.statusText(), "■ ZAHYO4 読み込み中 ■");
}

} // namespace

namespace {

// A press takes the nearest point within 8 pixels, at every zoom; the
// point it would take is the one shown under the mouse.
TEST(EditorGrid, APressNearAPointTakesIt) {
    for (int zoom : {1, 4}) {
        GridView grid;
        grid.setZoom(zoom, 376);
        grid.setShape(EditShape{1, {{1, {{-40, -40}, {40, -40}, {40, 40}, {-40, 40}}}}}, true);
        grid.show();
        std::vector<GridRequest> requests;
        grid.onRequest = [&requests](const GridRequest& request) { requests.push_back(request); };
        QPoint point = grid.pixelOf({-40, 40}).toPoint();
        QTest::mouseMove(&grid, point + QPoint(7, 0));
        EXPECT_EQ(grid.hoveredPoint(), 4) << zoom;
        QTest::mousePress(&grid, Qt::LeftButton, {}, point + QPoint(7, 0));
        QTest::mouseMove(&grid, point + QPoint(7, 30));
        QTest::mouseRelease(&grid, Qt::LeftButton, {}, point + QPoint(7, 30));
        ASSERT_EQ(requests.size(), 1u) << zoom;
        EXPECT_EQ(requests[0].number, 4);
        QTest::mouseMove(&grid, point + QPoint(9, 0));
        EXPECT_EQ(grid.hoveredPoint(), 0) << zoom;
    }
}

// A hand-made record may reach out to 2147483647: the grid widens to show
// it, draws a bounded number of lines, and keeps every place it hands out
// within what a point can hold.
TEST(EditorGrid, AShapeReachingFarOutIsShownAndNudged) {
    constexpr int32_t far = INT32_MAX;
    GridView grid;
    grid.setZoom(1, 376);
    grid.setShape(EditShape{1, {{1, {{far, 0}, {0, -9999}, {-9999, far}}}}}, true);
    EXPECT_FALSE(grid.grab().isNull());
    EXPECT_EQ(grid.gridPointAt(QPointF(376, 0)), (GridPoint{far, far}));
    EXPECT_EQ(grid.gridPointAt(QPointF(0, 376)), (GridPoint{-far, -far}));

    std::vector<GridRequest> requests;
    grid.onRequest = [&requests](const GridRequest& request) { requests.push_back(request); };
    grid.selectPoint(1);
    QTest::keyClick(&grid, Qt::Key_Right); // already at the edge: nothing to ask
    QTest::keyClick(&grid, Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, GridRequest::MovePoint);
    EXPECT_EQ(requests[0].at, (GridPoint{far - 10, 0}));
}

} // namespace
