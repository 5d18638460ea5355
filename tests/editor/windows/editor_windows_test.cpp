// The editor's windows driven as a user drives them, headless, through
// their procedures: points dragged, a triangle drawn as a new line, a point
// deleted, a shape registered under a Japanese name typed with an input
// method and saved, undo and redo by their keys, zoom, a new shape, the
// refusals said before a window opens, the questions before a save and on
// closing, records the viewer cannot hold, the start window's progress, the
// grid's reach for a point.
#include "editor/glyphed.h"
#include "editor/glypheda.h"
#include "editor/glyphedf.h"
#include "editor/glyphedi.h"
#include "editor/grid_window.h"
#include "tests/editor/edit_shape_print.h"
#include "tests/viewer/ini_fixture.h"
#include "window_test_support.h"

#include "platform/text/cp932.h"
#include "platform/user/dialog_units.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A square (points 1 to 4) and a triangle (5 to 7) as outer figures 1 and 2.
const EditShape twoFigures{
    1, {{1, {{-40, -40}, {40, -40}, {40, 40}, {-40, 40}}}, {2, {{50, -60}, {90, -60}, {70, -20}}}}};

// The text goes through the editor's own formatter, so a test can compare it byte for byte with a
// value read back from the file. The buffer has one byte beyond the longest value for the
// terminating zero that the returned string relies on.
std::string recordText(const EditShape& shape, const char* name) {
    char text[shapeValueMaxLength + 1];
    formatShapeRecord(shape.toRecord(name), text, sizeof text);
    return text;
}

// Stands before the records in each file the fixture writes, so that a test can check that a save
// leaves the viewer's own settings as they were.
const std::string viewerSection = "[GLYPHIX]\r\nSIZE=10\r\n";

// The fields used here are Shift first, Ctrl second and the left button last.
constexpr InputState nothingHeld{false, false, false, false};

// Each test gets a fresh book and one real window on a file holding the square and triangle as
// ZAHYO1. Gestures go in through the window procedures, and results are read from the book, the
// controls or the file. A test that needs other records calls reopen, which closes the first
// window.
class EditorWindows : public IniFileTest {
  protected:
    void SetUp() override {
        IniFileTest::SetUp();
        // The resolution is set before the window is created, so that sizes in pixels do not
        // depend on the machine running the test.
        userSetScreenDpi(96);
        registerEditorForTests();
        reopen("ZAHYO1=" + recordText(twoFigures, "SQ") + "\r\n");
    }

    void TearDown() override {
        // The window is closed first, while an answer can still be given to its question. Script
        // steps and answers a test did not use are dropped after that, or they would serve a
        // window or box of the next test.
        close();
        endWindowScript();
        forgetBoxAnswers();
        MSG msg;
        // Messages still waiting are thrown away unhandled, since the queue belongs to the thread
        // and outlives the test.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        IniFileTest::TearDown();
    }

    // Closing with unsaved work asks; the tests answer "はい".
    void close() {
        // Lets SetUp reach reopen with no window yet, and TearDown run after a window that failed
        // to open.
        if (window == nullptr) {
            return;
        }
        std::string question;
        // An answer is prepared only when the book has a question to ask. One prepared for a box
        // that never opens would be left to answer some later box.
        if (!book.closeQuestion().empty()) {
            answerNextBox(&question, IDYES);
        }
        // SendMessage returns after the window has handled the close, question included, so the
        // window must be gone by the next line.
        SendMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_FALSE(IsWindow(window));
        window = nullptr;
        pumpQueue();
    }

    // The editor started afresh on a file holding `records` after the
    // viewer's section.
    void reopen(const std::string& records) {
        // The old window goes before the file and the book change under it.
        close();
        writeIni(viewerSection + "[MOJI ZAHYO]\r\n" + records);
        // The book is loaded before the window is created, so the window opens on the records just
        // written.
        book.load();
        window = createGlyphedWindow(GetModuleHandleA(nullptr), book);
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_NE(window, nullptr);
        ShowWindow(window, SW_SHOWNORMAL);
        grid = GetDlgItem(window, glyphedId::grid);
        ASSERT_NE(grid, nullptr);
        pumpQueue();
    }

    // The index counts from 0, so entry(1) is the second record. CB_GETLBTEXT takes no buffer
    // size; 256 bytes are ample for a name of nine bytes and a short remark.
    std::string entry(int index) const {
        char text[256] = "";
        SendMessageA(GetDlgItem(window, glyphedId::shapeList), CB_GETLBTEXT,
                     static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return text;
    }

    // The keys of the section in file order. With no key named, the call fills the buffer with the
    // key names one after another, each ended by a zero, so each step skips a name and its zero. A
    // missing section gives length 0 and an empty list.
    std::vector<std::string> recordKeys() const {
        char keys[4096] = "";
        DWORD length =
            GetPrivateProfileStringA("MOJI ZAHYO", nullptr, "", keys, sizeof keys, "glyphix.ini");
        std::vector<std::string> found;
        for (const char* key = keys; key < keys + length && *key != '\0';
             key += std::strlen(key) + 1) {
            found.emplace_back(key);
        }
        return found;
    }

    // Where a grid point lies in the grid window's client area. The view's pixels count from the
    // corner of the whole zoomed grid, so the scroll offset is taken off.
    POINT at(GridPoint point) const {
        PixelPoint pixel = gridView(grid).pixelOf(point);
        POINT scroll = gridScroll(grid);
        return POINT{static_cast<LONG>(std::lround(pixel.x)) - scroll.x,
                     static_cast<LONG>(std::lround(pixel.y)) - scroll.y};
    }

    // The queue is pumped after each message, so a test can check the outcome on its next line.
    void mouse(UINT message, POINT p, InputState held) {
        userSystemMouse(grid, message, p.x, p.y, held);
        pumpQueue();
    }

    // A press, four moves and a release. Multiplying before dividing makes the fourth move land
    // exactly on the target despite integer division: over 10 pixels the moves are at 2, 5, 7 and
    // 10.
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
        // The button is up by the time of the release, but Shift is still held, as with a real
        // Shift click.
        held.leftButton = false;
        mouse(WM_LBUTTONUP, at(point), held);
    }

    // A command that opens a modal window or a box does not return until that is closed, so its
    // script or answer has to be set before this call.
    void press(int id) {
        clickButton(window, id);
        pumpQueue();
    }

    std::string text(int id) const { return textOf(window, id); }

    // The window works on this same object, so tests read the effect of their gestures here.
    RecordBook book;
    HWND window = nullptr;
    HWND grid = nullptr;
};

TEST_F(EditorWindows, APointDraggedInTheBasicModeMoves) {
    // Points count from 1 through all the figures, so (40, 40) is point 3, the square's third
    // corner.
    drag({40, 40}, {30, 50});
    EXPECT_EQ(book.shape().point(3), (GridPoint{30, 50}));
    EXPECT_EQ(text(glyphedId::unsavedMark), "未保存");
    // Refused: dragged across the square, the figure would cross itself.
    std::string message;
    answerNextBox(&message);
    // The edge from (40, -40) to (-60, 0) would cut the square's left side at (-40, -8), so the
    // move is refused and point 3 stays where the first drag left it.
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
    // The click sets the first point. Each drag then starts on the point set last and sets the
    // next one where it ends.
    clickGrid({-60, 60});
    drag({-60, 60}, {-20, 60});
    drag({-20, 60}, {-40, 90});
    ASSERT_EQ(book.shape().figures.size(), 3u);
    EXPECT_EQ(book.shape().figures[2], (Figure{3, {{-60, 60}, {-20, 60}, {-40, 90}}}));
    // Four points of the square, three of the old triangle and three new ones.
    EXPECT_EQ(text(glyphedId::pointCount), "10");
    EXPECT_EQ(text(glyphedId::outerCount), "3");
    EXPECT_EQ(text(glyphedId::windowLimit), "10");
}

TEST_F(EditorWindows, APointIsDeletedAndATrianglesPointIsKept) {
    press(glyphedId::deletePoints);
    clickGrid({40, 40});
    // Three points still enclose an area, so the square may lose one corner. The triangle may not
    // lose any, which leaves 3 + 3 = 6 points.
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
    std::string refused;
    // The steps run one after another inside the registration window while press waits for it to
    // close. The variable they fill is declared outside so that it can be checked afterwards.
    scriptWindow(glyphedaClassName,
                 {
                     [&refused](HWND registration) {
                         HWND field = GetDlgItem(registration, glyphedaId::name);
                         EXPECT_EQ(GetFocus(), field);
                         // Typed one character at a time with an input method,
                         // then three letters: the field took 9 bytes, the last
                         // letters did not fit, and it says so once.
                         for (WPARAM kana : {0x82B3, 0x82F1, 0x82A9, 0x82AD}) { // さんかく
                             // One message carries a whole double-byte character, lead byte high:
                             // 0x82B3 is the bytes 82 B3. Four of them make 8 of the 9 bytes.
                             SendMessageA(field, WM_IME_CHAR, kana, 1);
                         }
                         // Prepared only after the four kana, which must go in without a box. A
                         // makes the ninth byte, and B is the letter that finds no room.
                         answerNextBox(&refused);
                         for (WPARAM letter : {'A', 'B', 'C'}) {
                             SendMessageA(field, WM_CHAR, letter, 1);
                         }
                         EXPECT_EQ(textOf(field), "さんかくA");
                     },
                     [](HWND registration) {
                         EXPECT_EQ(GetFocus(), GetDlgItem(registration, glyphedaId::name));
                         clickButton(registration, IDOK);
                     },
                 });
    press(glyphedId::registerShape);
    EXPECT_EQ(refused, "名前は９バイト（全角は２バイト）までです");
    ASSERT_EQ(book.count(), 2);
    // The chosen record counts from 0: the shape just registered is the second record and is now
    // the chosen one.
    EXPECT_EQ(book.chosen(), 1);
    EXPECT_EQ(text(glyphedId::recordTotal), "/ 2");
    press(glyphedId::save);
    EXPECT_EQ(text(glyphedId::hintText), "設定を保存しました");

    char value[600];
    GetPrivateProfileStringA("MOJI ZAHYO", "ZAHYO2", "", value, sizeof value, "glyphix.ini");
    // The file holds code page 932 bytes, so they are converted before the comparison. After the
    // figure count come thirteen pairs of first and last point: 1,3 for the triangle and twelve
    // pairs of zeros. The three points follow.
    EXPECT_EQ(cp932ToUtf8(value),
              "さんかくA,3,1,0,1,0,0,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
              "50,-60,90,-60,70,-20");
    GetPrivateProfileStringA("MOJI ZAHYO", "ZAHYO1", "", value, sizeof value, "glyphix.ini");
    // The record the shape was taken from keeps its square: deleting and registering did not write
    // back into ZAHYO1.
    EXPECT_EQ(std::string(value), recordText(twoFigures, "SQ"));
    EXPECT_EQ(readIni().substr(0, viewerSection.size()), viewerSection);
}

TEST_F(EditorWindows, ARefusedNameIsSaidAndTheWindowStaysOpen) {
    std::string message;
    // That the third step runs at all shows the window outlived the refusal; it then leaves by the
    // cancel button, so nothing is registered.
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
    // The key message is taken from the queue by hand and given to the accelerator table. A result
    // of 1 proves that the table knows the key, which a check of the book alone would not show.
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
    // With the only undone step done again, there is nothing left to redo.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, glyphedId::redo)));
}

TEST_F(EditorWindows, ZoomShowsAPartOfTheGridWithItsScrollBars) {
    HWND bar = GetDlgItem(window, glyphedId::verticalBar);
    EXPECT_FALSE(IsWindowVisible(bar));
    // Ctrl and the wheel over the grid zoom about the mouse: the grid point
    // under it stays there.
    POINT under = at({40, 40});
    POINT onScreen = under;
    // Wheel messages carry screen coordinates, unlike the other mouse messages, which count from
    // the client area.
    ClientToScreen(grid, &onScreen);
    userSystemWheel(grid, WHEEL_DELTA, onScreen.x, onScreen.y,
                    InputState{false, true, false, false});
    pumpQueue();
    EXPECT_EQ(gridView(grid).zoom(), 2);
    EXPECT_TRUE(IsWindowVisible(bar));
    // The zoom list counts from 0, with ×1 first, so entry 1 is ×2: the list follows a zoom made
    // with the wheel.
    EXPECT_EQ(SendMessageA(GetDlgItem(window, glyphedId::zoom), CB_GETCURSEL, 0, 0), 1);
    POINT now = at({40, 40});
    // One pixel of play, because the place and the scroll offset are whole pixels.
    EXPECT_NEAR(now.x, under.x, 1);
    EXPECT_NEAR(now.y, under.y, 1);
    // The bar's thumb is where the grid is; a step of its arrow scrolls it.
    POINT before = gridScroll(grid);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), before.y);
    // SB_LINERIGHT has the same value as SB_LINEDOWN, so on this vertical bar it is one step down,
    // 20 pixels.
    userScrollGesture(bar, SB_LINERIGHT, 0);
    pumpQueue();
    EXPECT_EQ(gridScroll(grid).y, before.y + 20);
    chooseEntry(window, glyphedId::zoom, "×1");
    pumpQueue();
    EXPECT_EQ(gridView(grid).zoom(), 1);
    EXPECT_FALSE(IsWindowVisible(bar));
}

TEST_F(EditorWindows, WithNinetyNineRecordsRegisteringIsRefusedAtOnce) {
    std::string records;
    for (int k = 1; k <= 99; ++k) {
        records += "ZAHYO" + std::to_string(k) + "=" + recordText(twoFigures, "SQ") + "\r\n";
    }
    reopen(records);
    for (int command : {glyphedId::registerShape, glyphedId::fromFont}) {
        // A window that opened instead is closed unanswered.
        const char* windowClass =
            command == glyphedId::fromFont ? glyphedfClassName : glyphedaClassName;
        // Without this script a window opened by mistake would wait for input and the test would
        // hang instead of failing. When no window opens, TearDown drops the script.
        scriptWindow(windowClass, {[](HWND opened) {
                         ADD_FAILURE() << "a window opened";
                         SendMessageA(opened, WM_CLOSE, 0, 0);
                     }});
        std::string message;
        answerNextBox(&message);
        press(command);
        EXPECT_EQ(message, "登録文字＆図形の最大数は９９です") << command;
    }
}

TEST_F(EditorWindows, TheWordOfASaveGoesWithTheNextEdit) {
    press(glyphedId::save);
    EXPECT_EQ(text(glyphedId::hintText), "設定を保存しました");
    // The first edit after the save puts the usual hint back, so the message cannot seem to cover
    // the new change.
    drag({40, 40}, {30, 50});
    EXPECT_EQ(text(glyphedId::hintText), "ドラッグで移動　矢印キーで微調整");
    EXPECT_EQ(text(glyphedId::unsavedMark), "未保存");
}

TEST_F(EditorWindows, ANewShapeBeginsBlankWithOuterFigure1) {
    press(glyphedId::newShape);
    EXPECT_EQ(gridView(grid).mode(), GridMode::Add);
    EXPECT_EQ(gridView(grid).addNumber(), 1);
    EXPECT_EQ(IsDlgButtonChecked(window, glyphedId::move), BST_UNCHECKED);
    EXPECT_EQ(text(glyphedId::recordNumber), "－");
    EXPECT_EQ(text(glyphedId::pointCount), "0");
    clickGrid({0, 30});
    ASSERT_EQ(book.shape().figures.size(), 1u);
    // A figure of a single point is accepted while it is being drawn, though it encloses nothing
    // yet.
    EXPECT_EQ(book.shape().figures[0], (Figure{1, {{0, 30}}}));
    EXPECT_EQ(book.count(), 1); // in no record until it is registered
    EXPECT_EQ(text(glyphedId::unsavedMark), "未登録");
}

TEST_F(EditorWindows, TheShapeListOpensWideEnoughForEveryName) {
    // Nine wide letters fill the nine bytes a name may have.
    reopen("ZAHYO1=" + recordText(twoFigures, "WWWWWWWWW") + "\r\n");
    HWND list = GetDlgItem(window, glyphedId::shapeList);
    HDC dc = GetDC(list);
    // Measured in the list's own font, since the default font of the device context would give
    // another width. The old font is selected again before the context is released.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
    SIZE name{};
    GetTextExtentPoint32A(dc, "WWWWWWWWW", 9, &name);
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    // The scroll bar of an opened list covers part of its width, so the name needs that much more.
    EXPECT_GE(SendMessageA(list, CB_GETDROPPEDWIDTH, 0, 0),
              name.cx + GetSystemMetrics(SM_CXVSCROLL));
}

// The lower texts (the cursor's place, the hint, the credit) keep below them
// the margin the grid has above it.
TEST_F(EditorWindows, TheLowerTextsStandWithinTheWindow) {
    RECT client{};
    GetClientRect(window, &client);
    RECT gridPlace{};
    GetWindowRect(grid, &gridPlace);
    POINT gridTop{gridPlace.left, gridPlace.top};
    // GetWindowRect gives screen coordinates; both places are turned into client coordinates
    // before they are compared.
    ScreenToClient(window, &gridTop);
    for (int id : {glyphedId::cursorText, glyphedId::hintText, glyphedId::credit}) {
        RECT place{};
        GetWindowRect(GetDlgItem(window, id), &place);
        POINT bottom{place.left, place.bottom};
        ScreenToClient(window, &bottom);
        EXPECT_GE(client.bottom - bottom.y, gridTop.y) << id;
        // Each text must also end below the grid's lower edge, or a text lying over the grid would
        // pass the margin check.
        EXPECT_GE(bottom.y, gridTop.y + static_cast<LONG>(gridView(grid).side())) << id;
    }
}

TEST_F(EditorWindows, ASaveThatLeavesRecordsOutAsksFirst) {
    // Written out by hand: 50 points in one figure from 1 to 50, twelve empty figure ranges, then
    // the points (1, 0) to (50, 0).
    std::string fifty = "P50,50,1,1,0,0,0,1,1,50";
    for (int c = 0; c < 12; ++c) {
        fifty += ",0,0";
    }
    for (int k = 1; k <= 50; ++k) {
        fifty += "," + std::to_string(k) + ",0";
    }
    reopen("ZAHYO1=" + recordText(twoFigures, "SQ") + "\r\nZAHYO2=" + fifty + "\r\n");
    EXPECT_EQ(entry(1), "P50［50 ポイント］");
    chooseEntry(window, glyphedId::shapeList, "P50［50 ポイント］");
    pumpQueue();
    EXPECT_EQ(text(glyphedId::unsavedMark), "書き込めない記録");
    EXPECT_EQ(gridView(grid).notice(),
              "50 ポイント：ビューアが扱えない記録です。保存の時には書き込まれません。");
    const std::string before = readIni();
    std::string question;
    answerNextBox(&question, IDNO);
    press(glyphedId::save);
    // The question counts records from 1, as the keys do, while entry(1) above counts from 0.
    EXPECT_NE(question.find("2 番目　P50（50 ポイント）"), std::string::npos) << question;
    // Answering no leaves the whole file as it was, including the record that could be written.
    EXPECT_EQ(readIni(), before);

    answerNextBox(&question, IDYES);
    press(glyphedId::save);
    // After yes, the record is gone from the file and from the list alike, and the grid's notice
    // goes with it.
    EXPECT_EQ(recordKeys(), (std::vector<std::string>{"ZAHYO1"}));
    EXPECT_EQ(SendMessageA(GetDlgItem(window, glyphedId::shapeList), CB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(gridView(grid).notice(), "");
}

TEST_F(EditorWindows, ASaveAfterAnotherProgramChangedTheRecordsAsks) {
    // Keeps the first record as it was loaded and adds a second, so the file no longer agrees with
    // what the book read.
    const std::string theirs = viewerSection +
                               "[MOJI ZAHYO]\r\nZAHYO1=" + recordText(twoFigures, "SQ") +
                               "\r\nZAHYO2=" + recordText(twoFigures, "THEIRS") + "\r\n";
    drag({40, 40}, {30, 50});
    writeIni(theirs);
    std::string question;
    answerNextBox(&question, IDYES); // read theirs afresh
    press(glyphedId::save);
    // rfind with position 0 matches only at the start, so this checks how the question begins.
    EXPECT_EQ(question.rfind("ファイルの記録が、読み込んだ後にほかのプログラムによって", 0), 0u)
        << question;
    // Reading afresh gives up the drag: the file stays theirs, the list shows both records and
    // nothing is left unsaved.
    EXPECT_EQ(readIni(), theirs);
    EXPECT_EQ(SendMessageA(GetDlgItem(window, glyphedId::shapeList), CB_GETCOUNT, 0, 0), 2);
    EXPECT_FALSE(book.hasUnsavedChanges());

    // Starts from (40, 40) again, because reading the file afresh undid the first drag and both of
    // their records hold the same square.
    drag({40, 40}, {30, 50});
    writeIni(viewerSection + "[MOJI ZAHYO]\r\nZAHYO1=" + recordText(twoFigures, "NEWER") + "\r\n");
    answerNextBox(&question, IDNO); // write ours over it
    press(glyphedId::save);
    // The file held one record just before. Two keys show that the book's records replaced it and
    // were not merged with it.
    EXPECT_EQ(recordKeys(), (std::vector<std::string>{"ZAHYO1", "ZAHYO2"}));
    EXPECT_FALSE(book.hasUnsavedChanges());

    // "キャンセル" writes nothing and keeps the work.
    drag({30, 50}, {20, 40});
    writeIni(theirs);
    answerNextBox(&question, IDCANCEL);
    press(glyphedId::save);
    EXPECT_EQ(readIni(), theirs);
    EXPECT_TRUE(book.hasUnsavedChanges());
}

TEST_F(EditorWindows, ClosingWithUnsavedChangesAsksFirst) {
    drag({40, 40}, {30, 50});
    std::string question;
    // No means do not leave. The window stays open with its changes, and TearDown later closes it
    // with a yes.
    answerNextBox(&question, IDNO);
    press(glyphedId::cancel);
    EXPECT_EQ(question, "変更が保存されていません。\n保存せずに終了しますか？");
    EXPECT_TRUE(IsWindow(window));
}

TEST(EditorStartWindow, TheBarAndTheStatusLineFollowTheReading) {
    // This test has no fixture, so it sets the resolution, registers the window classes and
    // destroys its window itself.
    userSetScreenDpi(96);
    registerEditorForTests();
    HWND start = openStartWindow(GetModuleHandleA(nullptr));
    EXPECT_EQ(textOf(start), "少々お待ち下さい");
    showStartProgress(start, 1, 4);
    int first = startBarWidth(start);
    EXPECT_EQ(startStatusText(start), "■ ZAHYO1 読み込み中 ■");
    showStartProgress(start, 4, 4);
    // At 96 dots per inch a pixel is 15 twips: 3870 / 15 = 258.
    EXPECT_EQ(startBarWidth(start), 258); // the whole track, 3870 twips
    // One of four steps is 64.5 pixels, which no whole width can match, so the check asks for more
    // than three times the first width and not for exactly four.
    EXPECT_GT(startBarWidth(start), 3 * first);
    EXPECT_EQ(startStatusText(start), "■ ZAHYO4 読み込み中 ■");
    DestroyWindow(start);
}

// A press takes the nearest point within 8 pixels, at every zoom; the
// point it would take is the one shown under the mouse, and the cursor
// says what a press does.
TEST(EditorGrid, APressNearAPointTakesIt) {
    for (int zoom : {1, 4}) {
        // A new view for each zoom, as the round ends in the adding mode.
        GridView view;
        view.setZoom(zoom, 376);
        view.setShape(EditShape{1, {{1, {{-40, -40}, {40, -40}, {40, 40}, {-40, 40}}}}}, true);
        PixelPoint point = view.pixelOf({-40, 40});
        // 7 pixels lies inside the reach of 8, and the 9 used below lies outside it. Both are
        // screen pixels, so the same numbers hold at either zoom.
        PixelPoint near{point.x + 7, point.y};
        view.move(near);
        EXPECT_EQ(view.hovered(), 4) << zoom;
        EXPECT_EQ(view.cursor(), IDC_SIZEALL) << zoom;
        view.press(near, false);
        view.move({near.x, near.y + 30});
        // The release hands back a request naming the point and the move.
        std::optional<GridRequest> request = view.release({near.x, near.y + 30});
        ASSERT_TRUE(request) << zoom;
        EXPECT_EQ(request->kind, GridRequest::MovePoint);
        EXPECT_EQ(request->number, 4);
        view.move({point.x + 9, point.y});
        EXPECT_EQ(view.hovered(), 0) << zoom;
        EXPECT_EQ(view.cursor(), IDC_ARROW) << zoom;
        view.setMode(GridMode::Add, 1);
        EXPECT_EQ(view.cursor(), IDC_CROSS) << zoom;
    }
}

// A hand-made record may reach out to 2147483647: the grid widens to show
// it, draws a bounded number of lines, and keeps every place it hands out
// within what a point can hold.
TEST(EditorGrid, AShapeReachingFarOutIsShownAndNudged) {
    constexpr int32_t far = INT32_MAX;
    GridView view;
    view.setZoom(1, 376);
    // The three points touch both ends of the range: the largest value in x and y, and -9999, the
    // lowest coordinate the shape model takes.
    view.setShape(EditShape{1, {{1, {{far, 0}, {0, -9999}, {-9999, far}}}}}, true);
    // Pixels count downward and the grid upward, so the top right corner is the largest in both
    // directions. The opposite corner is -far, one above the smallest 32-bit value, so the range
    // is the same on both sides of zero.
    EXPECT_EQ(view.gridPointAt({376, 0}), (GridPoint{far, far}));
    EXPECT_EQ(view.gridPointAt({0, 376}), (GridPoint{-far, -far}));
    view.selectPoint(1);
    // A step to the right from the largest value would overflow, so no request is made.
    EXPECT_FALSE(view.arrow(VK_RIGHT, false)); // already at the edge: nothing to ask
    std::optional<GridRequest> request = view.arrow(VK_LEFT, true);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->kind, GridRequest::MovePoint);
    // Shift makes the step ten, and only x changes.
    EXPECT_EQ(request->at, (GridPoint{far - 10, 0}));
}

} // namespace
