// The Qt dialog presenter on the offscreen platform: widgets where the
// template puts them, stacked in template order, showing the records' state
// only; the user's clicks and keys reach the layer and come back as the
// records' new state; a message box is modal to its dialog alone while the
// other windows' timers go on.
#include "platform/kernel/clock.h"
#include "tests/platform/user/dialog_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

namespace {

QWidget* dialogWidget(const char* title) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == QString::fromUtf8(title) && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

class QtDialog : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp(); // at 96 dots per inch, whatever the screen's
        ASSERT_NE(open(), nullptr);
        widget = dialogWidget("Test dialog");
        ASSERT_NE(widget, nullptr);
    }
    void TearDown() override {
        DialogTest::TearDown();
        QApplication::processEvents();
    }
    // The widget at a point of the dialog's client area (pixels).
    QWidget* at(int x, int y) const { return widget->childAt(x, y); }
    QWidget* widget = nullptr;
};

TEST_F(QtDialog, WidgetsLieWhereTheTemplatePutsThemFirstControlOnTop) {
    EXPECT_EQ(widget->size(), QSize(320, 180));
    // The list at 60,10 units; the bar at 60,30 with its size.
    auto* list = qobject_cast<QComboBox*>(at(2 * 60 + 5, 2 * 10 + 5));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->geometry().topLeft(), QPoint(120, 20));
    auto* bar = qobject_cast<QScrollBar*>(at(2 * 60 + 5, 2 * 30 + 5));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(120, 60, 80, 20));
    // The radio button lies over the group box that frames it (later in the
    // template, so below).
    auto* radio = qobject_cast<QAbstractButton*>(at(2 * 10 + 4, 2 * 10 + 4));
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->text(), QStringLiteral("A"));
    // Disabled in the template, disabled on screen.
    auto* disabled = qobject_cast<QAbstractButton*>(at(2 * 110 + 4, 2 * 20 + 4));
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->isEnabled());
}

TEST_F(QtDialog, ClicksAreReportedAndTheRecordsStateIsShown) {
    auto* box = qobject_cast<QCheckBox*>(at(2 * 10 + 4, 2 * 40 + 4));
    ASSERT_NE(box, nullptr);
    takeEvents();
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked()); // not before the layer has handled it
    pump();
    EXPECT_EQ(IsDlgButtonChecked(dialog, 104), static_cast<UINT>(BST_CHECKED));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(GetFocus(), item(104));
    EXPECT_EQ(takeEvents(), (std::vector<DialogEvent>{{WM_COMMAND, 104, BN_CLICKED, 0}}));
    // The program's own change shows at once.
    CheckDlgButton(dialog, 104, BST_UNCHECKED);
    EXPECT_FALSE(box->isChecked());
}

TEST_F(QtDialog, ScrollBarReportsItsArrowAndKeepsTheRecordsThumb) {
    HWND barWindow = item(106);
    SetScrollRange(barWindow, SB_CTL, 0, 50, TRUE);
    SetScrollPos(barWindow, SB_CTL, 20, TRUE);
    auto* bar = qobject_cast<QScrollBar*>(at(2 * 60 + 5, 2 * 30 + 5));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 20);
    takeEvents();
    // The right arrow at the bar's right end.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, bar->height() / 2));
    EXPECT_EQ(bar->value(), 20);
    pump();
    EXPECT_EQ(takeEvents(), (std::vector<DialogEvent>{{WM_HSCROLL, 106, SB_LINERIGHT, 0},
                                                      {WM_HSCROLL, 106, SB_ENDSCROLL, 0}}));
    EXPECT_EQ(bar->value(), 20); // the program did not move it
    SetScrollPos(barWindow, SB_CTL, 21, TRUE);
    EXPECT_EQ(bar->value(), 21);
}

// As in Windows: a bar set up with a range alone has no page size, and its
// thumb is SM_CXHTHUMB long (17 pixels here, at 96 dots per inch) between
// arrows SM_CXHSCROLL wide, whatever the bar's size and range.
TEST_F(QtDialog, ABarWithoutAPageSizeHasASquareThumb) {
    HWND barWindow = item(106);
    auto* bar = qobject_cast<QScrollBar*>(at(2 * 60 + 5, 2 * 30 + 5));
    ASSERT_NE(bar, nullptr);
    for (int maximum : {5, 50, 300}) {
        SetScrollRange(barWindow, SB_CTL, 0, maximum, TRUE);
        SetScrollPos(barWindow, SB_CTL, 0, TRUE);
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.pageStep = bar->pageStep();
        option.sliderPosition = bar->sliderPosition();
        option.subControls = QStyle::SC_All;
        QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                   QStyle::SC_ScrollBarSlider, bar);
        QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                   QStyle::SC_ScrollBarSubLine, bar);
        EXPECT_EQ(thumb.width(), 17) << "range 0 to " << maximum;
        EXPECT_EQ(arrow.width(), 17) << "range 0 to " << maximum;
        EXPECT_EQ(thumb.left(), arrow.right() + 1) << "range 0 to " << maximum;
    }
}

TEST_F(QtDialog, KeysGoToTheLayerAndTheFocusShowsWhereTheLayerHasIt) {
    ASSERT_EQ(GetFocus(), item(101));
    QApplication::setActiveWindow(widget);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    pump();
    EXPECT_EQ(GetFocus(), item(102));
    auto* second = qobject_cast<QAbstractButton*>(at(2 * 10 + 4, 2 * 20 + 4));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
    pump();
    EXPECT_EQ(GetFocus(), item(101));
}

TEST_F(QtDialog, AListChosenFromWithTheMouseClosesForGood) {
    HWND listWindow = item(105);
    for (const char* entry : {"", "one", "two"}) {
        SendMessageA(listWindow, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    }
    auto* list = qobject_cast<QComboBox*>(at(2 * 60 + 5, 2 * 10 + 5));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentIndex(), -1);
    takeEvents();
    list->showPopup(); // as a click on the list does, after its press
    pump();
    EXPECT_EQ(SendMessageA(listWindow, CB_GETDROPPEDSTATE, 0, 0), TRUE);
    QAbstractItemView* view = list->view();
    QRect entry = view->visualRect(view->model()->index(2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
    pump();
    pump(); // the closing comes after the choice
    EXPECT_EQ(SendMessageA(listWindow, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendMessageA(listWindow, CB_GETDROPPEDSTATE, 0, 0), FALSE);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(list->currentIndex(), 2);
    std::vector<int> codes;
    for (const DialogEvent& e : takeEvents()) {
        codes.push_back(e.detail);
    }
    EXPECT_EQ(codes, (std::vector<int>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
}

QStringList entriesOf(const QComboBox* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) {
        entries.append(list->itemText(i));
    }
    return entries;
}

// The list shows its record's entries as the program changes them, filled
// an entry at a time or emptied first; its dropped list is wide enough for
// the widest once it opens.
TEST_F(QtDialog, AListShowsTheEntriesOfItsRecord) {
    HWND listWindow = item(105);
    auto* list = qobject_cast<QComboBox*>(at(2 * 60 + 5, 2 * 10 + 5));
    ASSERT_NE(list, nullptr);
    auto add = [listWindow](const char* entry) {
        SendMessageA(listWindow, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    };
    add("one");
    add("two");
    EXPECT_EQ(entriesOf(list), (QStringList{"one", "two"}));
    SendMessageA(listWindow, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(entriesOf(list), QStringList{});
    add("three");
    add("a name much wider than the list's own field");
    EXPECT_EQ(entriesOf(list),
              (QStringList{"three", "a name much wider than the list's own field"}));
    list->showPopup();
    pump();
    EXPECT_GE(list->view()->width(), list->view()->sizeHintForColumn(0));
    EXPECT_GT(list->view()->width(), list->width());
    list->hidePopup();
    pump();
}

// As in Windows, a group box has no face of its own: a text that the
// template makes after the box it lies in, and so below it, shows through
// the box, and the box's inside is the dialog's face.
TEST(QtDialogTexts, ATextMadeAfterItsGroupBoxShows) {
    static const DialogControlTemplate controls[] = {
        {"BUTTON", "frame", 201, testControl | BS_GROUPBOX, 4, 4, 100, 50},
        {"STATIC", "text", 202, testControl | SS_LEFT, 20, 24, 40, 8},
    };
    static const DialogResource dialogs[] = {
        {"TEXTDIALOG", DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION, 20, 30, 110, 60, "Texts",
         8, "system", controls, 2},
    };
    setDialogResources(dialogs, 1);
    userSetScreenDpi(96);
    HWND dialog =
        CreateDialogParamA(GetModuleHandleA(nullptr), "textdialog", nullptr, testDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    QWidget* widget = dialogWidget("Texts");
    ASSERT_NE(widget, nullptr);
    QImage picture = widget->grab().toImage();
    // The text's place, 20,24 units of 2 pixels across and 2 down: some of
    // its pixels are the text's own, dark on the face.
    int dark = 0;
    for (int y = 48; y < 64; ++y) {
        for (int x = 40; x < 120; ++x) {
            dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 10);
    // Inside the box, away from its caption, frame and text, the dialog's
    // own face, as beside the box.
    EXPECT_EQ(picture.pixel(170, 90), picture.pixel(214, 60));
    DestroyWindow(dialog);
    QApplication::processEvents();
}

int ticks = 0;

LRESULT CALLBACK tickingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        ++ticks;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(QtDialog, MessageBoxIsModalToItsDialogWhileOtherWindowsTick) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = tickingProc;
    windowClass.lpszClassName = "QtTickingWindow";
    RegisterClassA(&windowClass);
    HWND other = CreateWindowExA(0, "QtTickingWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
    ticks = 0;
    SetTimer(other, 1, 10, nullptr);
    QMessageBox* shown = nullptr;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box != nullptr && box->isVisible() && ticks >= 3) {
                shown = box;
                EXPECT_EQ(box->text(), QStringLiteral("あ"));
                EXPECT_EQ(box->windowTitle(), QStringLiteral("GLYPHIX"));
                EXPECT_EQ(box->parentWidget(), widget);
                EXPECT_EQ(box->windowModality(), Qt::WindowModal);
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    closer.start();
    EXPECT_EQ(MessageBoxA(dialog, "\x82\xa0", "GLYPHIX", MB_OK | MB_ICONEXCLAMATION), IDOK);
    EXPECT_NE(shown, nullptr);
    EXPECT_GE(ticks, 3);
    DestroyWindow(other);
}

// A question with three answers reads as on a Japanese Windows, Return
// presses the default one asked for, and Esc answers "キャンセル".
TEST_F(QtDialog, AQuestionWithThreeAnswersTakesItsDefaultAndEsc) {
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        QStringList labels;
        QTimer answerer;
        answerer.setInterval(20);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(top);
                if (box != nullptr && box->isVisible() && labels.isEmpty()) {
                    for (QAbstractButton* button : box->buttons()) {
                        labels << button->text();
                    }
                    labels.sort();
                    QTest::keyClick(box, static_cast<Qt::Key>(key));
                }
            }
        });
        answerer.start();
        EXPECT_EQ(MessageBoxA(dialog, "?", "GLYPHIX", MB_YESNOCANCEL | MB_DEFBUTTON2),
                  key == Qt::Key_Return ? IDNO : IDCANCEL);
        QStringList expected{"はい", "いいえ", "キャンセル"};
        expected.sort();
        EXPECT_EQ(labels, expected) << key;
    }
}

} // namespace
