// Child windows of a top-level window on the Qt presenter (offscreen
// platform): the system's controls as widgets where their records put them,
// a child that draws itself as a view of its own pixels, text drawn by the
// Qt text backend, and the user's clicks, typing, mouse and keys reaching
// the layer in Windows' terms.
#include "tests/platform/user/child_fixture.h"

#include "platform/gdi/surface.h"
#include "platform/user/window_surface.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QWidget* shownWindow(const char* title) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == QString::fromUtf8(title) && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

class QtChildren : public ChildWindows {
  protected:
    void SetUp() override {
        ChildWindows::SetUp();
        DestroyWindow(parent);
        parent = CreateWindowExA(0, parentClass, "Controls", WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                 100, 100, 320, 200, nullptr, nullptr, nullptr, nullptr);
        button = child("BUTTON", "Push", BS_PUSHBUTTON | WS_TABSTOP, 10, 10, 80, 24, 1);
        edit = child("EDIT", "", WS_BORDER | ES_AUTOHSCROLL, 10, 40, 120, 24, 2);
        text = child("STATIC", "Red", SS_LEFT, 10, 70, 80, 20, 3);
        pane = child(paneClass, "", 0, 150, 10, 100, 80, 4);
        pump();
        QApplication::processEvents();
        window = shownWindow("Controls");
        ASSERT_NE(window, nullptr);
        childEvents.clear();
    }
    void TearDown() override {
        ChildWindows::TearDown();
        QApplication::processEvents();
    }
    // The widget at a point of the parent's client area (pixels).
    QWidget* at(int x, int y) const {
        QWidget* client = window->childAt(1, window->height() - 2)->parentWidget();
        return client->childAt(x, y);
    }
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            pump();
        }
    }
    HWND button = nullptr;
    HWND edit = nullptr;
    HWND text = nullptr;
    HWND pane = nullptr;
    QWidget* window = nullptr;
};

TEST_F(QtChildren, ControlsAreWidgetsWhereTheirRecordsPutThem) {
    auto* push = qobject_cast<QPushButton*>(at(15, 15));
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->geometry(), QRect(10, 10, 80, 24));
    EXPECT_EQ(push->text(), QStringLiteral("Push"));
    EXPECT_NE(qobject_cast<QLineEdit*>(at(15, 45)), nullptr);
    EXPECT_NE(qobject_cast<QLabel*>(at(15, 75)), nullptr);
    MoveWindow(button, 20, 12, 70, 22, TRUE);
    EXPECT_EQ(push->geometry(), QRect(20, 12, 70, 22));
    SetWindowTextA(button, "\x89\x9f"); // 押 in code page 932
    EXPECT_EQ(push->text(), QString::fromUtf8("押"));
}

TEST_F(QtChildren, AClickIsReportedAsTheButtonsClick) {
    QTest::mouseClick(at(15, 15), Qt::LeftButton);
    settle();
    EXPECT_EQ(notifications(1), std::vector<int>{BN_CLICKED});
    EXPECT_EQ(GetFocus(), button);
}

TEST_F(QtChildren, TypingIsTheFieldsTextWithinItsLimit) {
    SendMessageA(edit, EM_LIMITTEXT, 3, 0);
    auto* field = qobject_cast<QLineEdit*>(at(15, 45));
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton);
    for (QChar c : QString("abcd")) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        settle();
    }
    char typed[16];
    GetWindowTextA(edit, typed, sizeof typed);
    EXPECT_STREQ(typed, "abc");
    EXPECT_EQ(field->text(), QStringLiteral("abc")); // the refused letter taken back
    std::vector<int> codes = notifications(2);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_CHANGE), 3);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_MAXTEXT), 1);
}

TEST_F(QtChildren, AChildThatDrawsItselfShowsItsPixelsAndHearsTheMouseAndKeys) {
    HDC dc = GetDC(pane);
    RECT all{0, 0, 100, 80};
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    FillRect(dc, &all, white);
    SetTextColor(dc, RGB(0, 0, 255));
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 5, 5, "GLYPHED", 7);
    ReleaseDC(pane, dc);
    // The Qt text backend drew the text in its colour.
    GdiPixels pixels{};
    ASSERT_TRUE(gdiBitmapPixels(userWindowBackBuffer(pane), &pixels));
    int blue = 0;
    for (int i = 0; i < pixels.width * pixels.height; ++i) {
        blue += pixels.pixels[i] == 0x0000FFu ? 1 : 0;
        EXPECT_EQ(pixels.pixels[i] >> 24, 0u);
    }
    EXPECT_GT(blue, 10);
    QWidget* view = at(160, 20);
    ASSERT_NE(view, nullptr);
    QImage shown = view->grab().toImage();
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(255, 255, 255));

    QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(7, 9));
    QTest::mouseMove(view, QPoint(20, 30));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(20, 30));
    SetFocus(pane);
    QTest::keyClick(view, Qt::Key_Left);
    settle();
    std::vector<ChildEvent> presses = take(WM_LBUTTONDOWN);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].window, pane);
    EXPECT_EQ(presses[0].lParam, MAKELPARAM(7, 9));
    EXPECT_EQ(presses[0].wParam, static_cast<WPARAM>(MK_LBUTTON | MK_SHIFT));
    EXPECT_EQ(take(WM_LBUTTONUP).size(), 1u);
    std::vector<ChildEvent> keys = take(WM_KEYDOWN);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].window, pane);
    EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>(VK_LEFT));
}

// The cursor a window sets as the mouse moves over it shows over that
// window: a system cursor as the window system's own shape.
TEST_F(QtChildren, TheCursorSetOverAChildShowsOverIt) {
    parentReaction = [](HWND, UINT message, WPARAM, LPARAM, bool* handled) -> LRESULT {
        *handled = message == WM_SETCURSOR;
        if (*handled) {
            SetCursor(LoadCursorA(nullptr, IDC_SIZEALL));
        }
        return *handled ? TRUE : 0;
    };
    QWidget* view = at(160, 20);
    ASSERT_NE(view, nullptr);
    QTest::mouseMove(view, QPoint(7, 9));
    settle();
    EXPECT_EQ(view->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_EQ(window->childAt(1, window->height() - 2)->parentWidget()->cursor().shape(),
              Qt::ArrowCursor);
}

// A control in a group box's face is shown in the box, whose face shows
// behind it as on Windows; it still takes its clicks, a click on the face
// reaches the client area, and a control moved out of the box is the client
// area's again.
TEST_F(QtChildren, AControlInAGroupBoxShowsTheBoxBehindIt) {
    child("BUTTON", "Box", BS_GROUPBOX, 5, 100, 140, 80, 10);
    HWND radio = child("BUTTON", "One", BS_AUTORADIOBUTTON, 15, 120, 100, 20, 11);
    settle();
    QWidget* shown = at(20, 125);
    ASSERT_NE(shown, nullptr);
    auto* box = qobject_cast<QGroupBox*>(shown->parentWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(shown->autoFillBackground());
    childEvents.clear();
    QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(120, 70));
    settle();
    EXPECT_EQ(notifications(11), (std::vector<int>{BN_CLICKED}));
    std::vector<ChildEvent> presses = take(WM_LBUTTONDOWN);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].window, parent);
    EXPECT_EQ(presses[0].lParam, MAKELPARAM(125, 170));
    MoveWindow(radio, 160, 120, 100, 20, TRUE);
    settle();
    EXPECT_EQ(at(165, 125), shown);
    EXPECT_EQ(shown->parentWidget(), box->parentWidget());
}

TEST_F(QtChildren, AStaticShowsTheColoursItsParentGaveIt) {
    parentReaction = [this](HWND, UINT message, WPARAM wParam, LPARAM lParam, bool* handled) {
        if (message == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(lParam) == text) {
            *handled = true;
            SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 0, 0));
            return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        }
        return LRESULT{0};
    };
    InvalidateRect(text, nullptr, TRUE);
    settle();
    auto* label = qobject_cast<QLabel*>(at(15, 75));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Without a brush of its own, the face around it.
    EXPECT_EQ(label->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Window));
}

} // namespace
