// Modal dialogs and message boxes: each runs its own loop, in which every
// other window's messages (timers, paints) keep coming; a modal dialog
// disables its owner only, a message box its owner; the box gives the focus
// back when it closes.
#include "platform/kernel/clock.h"
#include "tests/platform/user/dialog_fixture.h"
#include "tests/platform/user/recording_dialog_presenter.h"
#include "tests/platform/user/recording_presenter.h"

namespace {

// Counts the timer messages that reach `other` while a dialog or a box runs its own loop.
int ticks = 0;

LRESULT CALLBACK tickingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        ++ticks;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Kept at namespace scope so that the captureless hook can store the handle and the steps can read
// it.
HWND opened = nullptr;

class ModalTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = tickingProc;
        windowClass.lpszClassName = "TickingTestWindow";
        // Repeated before each test; once the class exists, registering it again changes nothing
        // and the result is ignored.
        RegisterClassA(&windowClass);
        setTickCount(1000);
        ticks = 0;
        opened = nullptr;
        other = CreateWindowExA(0, "TickingTestWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr,
                                nullptr, nullptr, nullptr);
        // With the clock at 1000, this timer is due at 1020 and, once that message is taken, at
        // 1040.
        SetTimer(other, 1, 20, nullptr);
        // The hook is how a step learns the dialog's handle, since DialogBoxParamA returns only
        // after the dialog has gone.
        userSetDialogOpenedHook([](HWND dialog) { opened = dialog; });
    }
    void TearDown() override {
        DestroyWindow(other);
        DialogTest::TearDown();
        useSystemTickCount();
    }
    HWND other = nullptr;
};

TEST_F(ModalTest, DialogRunsUntilEndDialogWhileOtherWindowsGoOn) {
    RecordingPresenter presenter;
    endOnCommand = true;
    // Starts as the opposite of what is expected, so the check fails if the step never runs.
    bool otherEnabled = false;
    bool dialogShown = false;
    presenter.steps.push_back([] { setTickCount(1020); });
    presenter.steps.push_back([] { setTickCount(1040); });
    // The states are sampled inside the loop because the dialog no longer exists once the call
    // returns. Clicking OK is what lets the loop end.
    presenter.steps.push_back([&] {
        otherEnabled = IsWindowEnabled(other);
        dialogShown = IsWindowVisible(opened);
        userButtonClicked(GetDlgItem(opened, IDOK));
    });
    INT_PTR result = DialogBoxParamA(nullptr, "TESTDIALOG", nullptr, testDialogProc, 0);
    // OK gives 10 here and Escape gives 20 in the next test, which tells the two ways out apart.
    EXPECT_EQ(result, 10);
    // One tick for each clock step, 1020 and 1040: the dialog's loop served a window that is not
    // its own.
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(otherEnabled); // no owner: nothing is disabled
    EXPECT_TRUE(dialogShown);
    EXPECT_FALSE(IsWindow(opened));
}

TEST_F(ModalTest, DialogDisablesItsOwnerWhileItRuns) {
    RecordingPresenter presenter;
    endOnCommand = true;
    bool ownerEnabled = true;
    presenter.steps.push_back([&] {
        ownerEnabled = IsWindowEnabled(other);
        userDialogKey(opened, WM_KEYDOWN, VK_ESCAPE, false, false);
    });
    EXPECT_EQ(DialogBoxParamA(nullptr, "testdialog", other, testDialogProc, 0), 20);
    EXPECT_FALSE(ownerEnabled);
    // The owner is usable again by the time the call returns.
    EXPECT_TRUE(IsWindowEnabled(other));
}

// A dialog opened in another one's loop (the settings asked for again from
// the main window) gives the keyboard back to that one when it ends, so
// that its Esc is the outer dialog's again.
TEST_F(ModalTest, ADialogInAnothersLoopGivesTheKeyboardBackWhenItEnds) {
    RecordingPresenter presenter;
    endOnCommand = true;
    HWND outer = nullptr;
    HWND outerFocus = nullptr;
    HWND outerFocusParent = nullptr;
    HWND focusInside = nullptr;
    HWND focusAfter = nullptr;
    INT_PTR innerResult = 0;
    presenter.steps.push_back([&] {
        outer = opened;
        outerFocus = GetFocus();
        outerFocusParent = GetParent(outerFocus);
        innerResult = DialogBoxParamA(nullptr, "testdialog", nullptr, testDialogProc, 0);
        focusAfter = GetFocus();
        userDialogKey(outer, WM_KEYDOWN, VK_ESCAPE, false, false);
    });
    presenter.steps.push_back([&] {
        focusInside = GetFocus();
        userDialogKey(opened, WM_KEYDOWN, VK_ESCAPE, false, false);
    });
    EXPECT_EQ(DialogBoxParamA(nullptr, "testdialog", nullptr, testDialogProc, 0), 20);
    EXPECT_EQ(innerResult, 20);
    ASSERT_NE(outerFocus, nullptr);
    EXPECT_EQ(outerFocusParent, outer); // a control of the outer dialog
    EXPECT_NE(focusInside, outerFocus); // the inner dialog had it meanwhile
    EXPECT_EQ(focusAfter, outerFocus);
}

TEST_F(ModalTest, DialogThatCannotEndReturnsMinusOneInsteadOfWaitingForEver) {
    // Destroyed under its loop, the loop ends.
    userSetDialogOpenedHook([](HWND dialog) { DestroyWindow(dialog); });
    // No presenter is installed in this test, and the hook destroys the dialog as soon as it
    // opens, so EndDialog never supplies a result.
    EXPECT_EQ(DialogBoxParamA(nullptr, "testdialog", nullptr, testDialogProc, 0), -1);
    // Without a window system and a timer nothing could ever come.
    KillTimer(other, 1);
    userSetDialogOpenedHook([](HWND dialog) { opened = dialog; });
    EXPECT_EQ(DialogBoxParamA(nullptr, "testdialog", nullptr, testDialogProc, 0), -1);
    // Giving up on the loop must not leave the dialog behind.
    EXPECT_FALSE(IsWindow(opened));
}

TEST_F(ModalTest, MessageBoxIsModalToItsOwnerWhileTimersGoOnAndGivesTheFocusBack) {
    RecordingPresenter presenter;
    // With this presenter installed a box stays open until a step closes it; the last test shows
    // that without one it is answered at once.
    RecordingDialogPresenter boxes;
    open();
    SetFocus(item(105));
    // Discards the events from opening the dialog and setting the focus, so that the final
    // comparison holds only what the box caused.
    takeEvents();
    bool ownerEnabled = true;
    // Starts as the list, so a null value later proves that the step sampled the focus while the
    // box was open.
    HWND focusWhileOpen = item(105);
    presenter.steps.push_back([] { setTickCount(1020); });
    presenter.steps.push_back([&] {
        setTickCount(1040);
        ownerEnabled = IsWindowEnabled(dialog);
        focusWhileOpen = GetFocus();
    });
    // The serial names the box being closed and is known only after the presenter was asked to
    // open it, so it is read inside the step.
    presenter.steps.push_back([&] {
        ASSERT_EQ(boxes.boxes.size(), 1u);
        userMessageBoxClosed(boxes.boxes[0].serial, IDOK);
    });
    // The text in code page 932: "あ".
    EXPECT_EQ(MessageBoxA(dialog, "\x82\xa0", "GLYPHIX", MB_OK | MB_ICONEXCLAMATION), IDOK);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].owner, dialog);
    // The presenter receives UTF-8: the two bytes of code page 932 arrive as one converted
    // character.
    EXPECT_EQ(boxes.boxes[0].text, "あ");
    EXPECT_EQ(boxes.boxes[0].caption, "GLYPHIX");
    EXPECT_EQ(boxes.boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_EQ(focusWhileOpen, nullptr);
    EXPECT_TRUE(IsWindowEnabled(dialog));
    EXPECT_EQ(GetFocus(), item(105));
    // The list heard of both, as in Windows.
    EXPECT_EQ(takeEvents(), (std::vector<DialogEvent>{{WM_COMMAND, 105, CBN_KILLFOCUS, 0},
                                                      {WM_COMMAND, 105, CBN_SETFOCUS, 0}}));
}

TEST_F(ModalTest, WithoutWindowSystemABoxIsAnsweredAtOnceOrByTheTestHook) {
    EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", MB_OK), IDOK);
    // With its default button: the first, or the second or third one asked for.
    EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", MB_YESNO), IDYES);
    EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    static std::string seenText, seenCaption;
    userSetMessageBoxAnswer([](HWND, const char* text, const char* caption, UINT) {
        seenText = text;
        seenCaption = caption;
        return IDCANCEL;
    });
    EXPECT_EQ(MessageBoxA(nullptr, "\x82\xa0", nullptr, MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(seenText, "あ");
    EXPECT_EQ(seenCaption, "Error"); // as in Windows, for a box without caption
}

} // namespace
