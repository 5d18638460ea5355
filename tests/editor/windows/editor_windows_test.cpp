// The editor's windows driven as a user drives them, headless, through
// their procedures: points dragged, a triangle drawn as a new line, a point
// deleted, a shape registered under a Japanese name typed with an input
// method and saved, undo and redo by their keys, zoom, unsaved changes kept
// on closing, the start window's progress.
#include "editor/glyphed.h"
#include "editor/glypheda.h"
#include "editor/glyphedi.h"
#include "editor/grid_window.h"
#include "tests/editor/edit_shape_print.h"
#include "tests/viewer/ini_fixture.h"
#include "window_test_support.h"

#include "platform/text/cp932.h"
#include "platform/user/dialog_units.h"

#include <cmath>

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

constexpr InputState nothingHeld{false, false, false, false};

class EditorWindows : public IniFileTest {
  protected:
    void SetUp() override {
        IniFileTest::SetUp();
        userSetScreenDpi(96);
        registerEditorForTests();
        writeIni(viewerSection + "[MOJI ZAHYO]\r\nZAHYO1=" + recordText(twoFigures, "SQ") + "\r\n");
        book.load();
        window = createGlyphedWindow(GetModuleHandleA(nullptr), book);
        ASSERT_NE(window, nullptr);
        ShowWindow(window, SW_SHOWNORMAL);
        grid = GetDlgItem(window, glyphedId::grid);
        ASSERT_NE(grid, nullptr);
        pumpQueue();
    }

    void TearDown() override {
        // Closing with unsaved changes asks; the tests answer "はい".
        std::string question;
        if (book.hasUnsavedChanges()) {
            answerNextBox(&question, IDYES);
        }
        SendMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_FALSE(IsWindow(window));
        forgetBoxAnswers();
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        IniFileTest::TearDown();
    }

    POINT at(GridPoint point) const {
        PixelPoint pixel = gridView(grid).pixelOf(point);
        POINT scroll = gridScroll(grid);
        return POINT{static_cast<LONG>(std::lround(pixel.x)) - scroll.x,
                     static_cast<LONG>(std::lround(pixel.y)) - scroll.y};
    }

    void mouse(UINT message, POINT p, InputState held) {
        userSystemMouse(grid, message, p.x, p.y, held);
        pumpQueue();
    }

    void drag(GridPoint from, GridPoint to) {
        POINT a = at(from);
        POINT b = at(to);
        InputState left{false, false, false, true};
        mouse(WM_LBUTTONDOWN, a, left);
        for (int step = 1; step <= 4; ++step) {
            mouse(WM_MOUSEMOVE, {a.x + (b.x - a.x) * step / 4, a.y + (b.y - a.y) * step / 4}, left);
        }
        mouse(WM_LBUTTONUP, b, nothingHeld);
    }

    void clickGrid(GridPoint point, bool shift = false) {
        InputState held{shift, false, false, true};
        mouse(WM_LBUTTONDOWN, at(point), held);
        held.leftButton = false;
        mouse(WM_LBUTTONUP, at(point), held);
    }

    void press(int id) {
        clickButton(window, id);
        pumpQueue();
    }

    std::string text(int id) const { return textOf(window, id); }

    RecordBook book;
    HWND window = nullptr;
    HWND grid = nullptr;
};

TEST_F(EditorWindows, APointDraggedInTheBasicModeMoves) {
    drag({40, 40}, {30, 50});
    EXPECT_EQ(book.shape().point(3), (GridPoint{30, 50}));
    EXPECT_EQ(text(glyphedId::unsavedMark), "未保存");
    // Refused: dragged across the square, the figure would cross itself.
    std::string message;
    answerNextBox(&message);
    drag({30, 50}, {-60, 0});
    EXPECT_EQ(message, "面が構成されなくなります");
    EXPECT_EQ(book.shape().point(3), (GridPoint{30, 50}));
    // The arrow keys move the point touched last, by ten with Shift.
    SetFocus(grid);
    userSystemKey(window, WM_KEYDOWN, VK_LEFT, InputState{true, false, false, false});
    pumpQueue();
    EXPECT_EQ(book.shape().point(3), (GridPoint{20, 50}));
}

TEST_F(EditorWindows, ATriangleIsAddedAsANewLine) {
    press(glyphedId::add1 + 2); // "追加（３）"
    EXPECT_EQ(IsDlgButtonChecked(window, glyphedId::move), BST_UNCHECKED);
    clickGrid({-60, 60});
    drag({-60, 60}, {-20, 60});
    drag({-20, 60}, {-40, 90});
    ASSERT_EQ(book.shape().figures.size(), 3u);
    EXPECT_EQ(book.shape().figures[2], (Figure{3, {{-60, 60}, {-20, 60}, {-40, 90}}}));
    EXPECT_EQ(text(glyphedId::pointCount), "10");
    EXPECT_EQ(text(glyphedId::outerCount), "3");
    EXPECT_EQ(text(glyphedId::windowLimit), "10");
}

TEST_F(EditorWindows, APointIsDeletedAndATrianglesPointIsKept) {
    press(glyphedId::deletePoints);
    clickGrid({40, 40});
    EXPECT_EQ(book.shape().figures[0].points.size(), 3u);
    std::string message;
    answerNextBox(&message);
    clickGrid({90, -60});
    EXPECT_EQ(message, "面が構成されなくなります！");
    EXPECT_EQ(book.shape().pointCount(), 6);
}

TEST_F(EditorWindows, AShapeIsRegisteredUnderAJapaneseNameAndSaved) {
    press(glyphedId::deletePoints);
    clickGrid({-40, -40}, true); // the square goes; the triangle stays
    answerNextWindow(glyphedaClassName, [](HWND registration) {
        HWND field = GetDlgItem(registration, glyphedaId::name);
        EXPECT_EQ(GetFocus(), field);
        // Typed one character at a time with an input method, then two
        // letters: the field took 9 bytes, the last letter did not fit.
        for (WPARAM kana : {0x82B3, 0x82F1, 0x82A9, 0x82AD}) { // さんかく
            SendMessageA(field, WM_IME_CHAR, kana, 1);
        }
        SendMessageA(field, WM_CHAR, 'A', 1);
        SendMessageA(field, WM_CHAR, 'B', 1);
        EXPECT_EQ(textOf(field), "さんかくA");
        clickButton(registration, IDOK);
    });
    press(glyphedId::registerShape);
    ASSERT_EQ(book.count(), 2);
    EXPECT_EQ(book.chosen(), 1);
    EXPECT_EQ(text(glyphedId::recordTotal), "/ 2");
    press(glyphedId::save);
    EXPECT_EQ(text(glyphedId::hintText), "設定を保存しました");

    char value[600];
    GetPrivateProfileStringA("MOJI ZAHYO", "ZAHYO2", "", value, sizeof value, "glyphix.ini");
    EXPECT_EQ(cp932ToUtf8(value),
              "さんかくA,3,1,0,1,0,0,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
              "50,-60,90,-60,70,-20");
    GetPrivateProfileStringA("MOJI ZAHYO", "ZAHYO1", "", value, sizeof value, "glyphix.ini");
    EXPECT_EQ(std::string(value), recordText(twoFigures, "SQ"));
    EXPECT_EQ(readIni().substr(0, viewerSection.size()), viewerSection);
}

TEST_F(EditorWindows, ARefusedNameIsSaidAndTheWindowStaysOpen) {
    std::string message;
    scriptWindow(glyphedaClassName, {
                                        [](HWND w) { typeInto(w, glyphedaId::name, "A,B"); },
                                        [&message](HWND w) {
                                            answerNextBox(&message);
                                            clickButton(w, IDOK);
                                        },
                                        [](HWND w) {
                                            EXPECT_EQ(GetFocus(), GetDlgItem(w, glyphedaId::name));
                                            clickButton(w, IDCANCEL);
                                        },
                                    });
    press(glyphedId::registerShape);
    EXPECT_EQ(message, "半角のカンマ（,）は指定出来ません");
    EXPECT_EQ(book.count(), 1);
}

TEST_F(EditorWindows, UndoAndRedoFollowTheirKeys) {
    drag({40, 40}, {30, 50});
    HACCEL keys = glyphedAccelerators();
    auto key = [&](WPARAM virtualKey) {
        userSystemKey(window, WM_KEYDOWN, virtualKey, InputState{false, true, false, false});
        MSG msg;
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
        EXPECT_EQ(TranslateAcceleratorA(window, keys, &msg), 1);
        pumpQueue();
    };
    key('Z');
    EXPECT_EQ(book.shape().point(3), (GridPoint{40, 40}));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, glyphedId::redo)));
    key('Y');
    EXPECT_EQ(book.shape().point(3), (GridPoint{30, 50}));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, glyphedId::redo)));
}

TEST_F(EditorWindows, ZoomShowsAPartOfTheGridWithItsScrollBars) {
    HWND bar = GetDlgItem(window, glyphedId::verticalBar);
    EXPECT_FALSE(IsWindowVisible(bar));
    // Ctrl and the wheel over the grid zoom about the mouse: the grid point
    // under it stays there.
    POINT under = at({40, 40});
    POINT onScreen = under;
    ClientToScreen(grid, &onScreen);
    userSystemWheel(grid, WHEEL_DELTA, onScreen.x, onScreen.y,
                    InputState{false, true, false, false});
    pumpQueue();
    EXPECT_EQ(gridView(grid).zoom(), 2);
    EXPECT_TRUE(IsWindowVisible(bar));
    EXPECT_EQ(SendMessageA(GetDlgItem(window, glyphedId::zoom), CB_GETCURSEL, 0, 0), 1);
    POINT now = at({40, 40});
    EXPECT_NEAR(now.x, under.x, 1);
    EXPECT_NEAR(now.y, under.y, 1);
    // The bar's thumb is where the grid is; a step of its arrow scrolls it.
    POINT before = gridScroll(grid);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), before.y);
    userScrollGesture(bar, SB_LINERIGHT, 0);
    pumpQueue();
    EXPECT_EQ(gridScroll(grid).y, before.y + 20);
    chooseEntry(window, glyphedId::zoom, "×1");
    pumpQueue();
    EXPECT_EQ(gridView(grid).zoom(), 1);
    EXPECT_FALSE(IsWindowVisible(bar));
}

TEST_F(EditorWindows, ClosingWithUnsavedChangesAsksFirst) {
    drag({40, 40}, {30, 50});
    std::string question;
    answerNextBox(&question, IDNO);
    press(glyphedId::cancel);
    EXPECT_EQ(question, "変更が保存されていません。\n保存せずに終了しますか？");
    EXPECT_TRUE(IsWindow(window));
}

TEST(EditorStartWindow, TheBarAndTheStatusLineFollowTheReading) {
    userSetScreenDpi(96);
    registerEditorForTests();
    HWND start = openStartWindow(GetModuleHandleA(nullptr));
    EXPECT_EQ(textOf(start), "少々お待ち下さい");
    showStartProgress(start, 1, 4);
    int first = startBarWidth(start);
    EXPECT_EQ(startStatusText(start), "■ ZAHYO1 読み込み中 ■");
    showStartProgress(start, 4, 4);
    EXPECT_EQ(startBarWidth(start), 258); // the whole track, 3870 twips
    EXPECT_GT(startBarWidth(start), 3 * first);
    EXPECT_EQ(startStatusText(start), "■ ZAHYO4 読み込み中 ■");
    DestroyWindow(start);
}

// A hand-made record may reach out to 2147483647: the grid widens to show
// it, draws a bounded number of lines, and keeps every place it hands out
// within what a point can hold.
TEST(EditorGrid, AShapeReachingFarOutIsShownAndNudged) {
    constexpr int32_t far = INT32_MAX;
    GridView view;
    view.setZoom(1, 376);
    view.setShape(EditShape{1, {{1, {{far, 0}, {0, -9999}, {-9999, far}}}}}, true);
    EXPECT_EQ(view.gridPointAt({376, 0}), (GridPoint{far, far}));
    EXPECT_EQ(view.gridPointAt({0, 376}), (GridPoint{-far, -far}));
    view.selectPoint(1);
    EXPECT_FALSE(view.arrow(VK_RIGHT, false)); // already at the edge: nothing to ask
    std::optional<GridRequest> request = view.arrow(VK_LEFT, true);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->kind, GridRequest::MovePoint);
    EXPECT_EQ(request->at, (GridPoint{far - 10, 0}));
}

} // namespace
