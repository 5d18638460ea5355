// The dialog manager: a dialog built from its template, WM_INITDIALOG and the
// focus, and the dialog's keyboard: Tab over the tab stops, the arrows round
// a group, Enter and Esc.
#include "tests/platform/user/dialog_fixture.h"

#include <string>

namespace {

RECT screenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::vector<DialogEvent> commands(std::initializer_list<int> ids) {
    std::vector<DialogEvent> events;
    for (int id : ids) {
        events.push_back({WM_COMMAND, id, BN_CLICKED, 0});
    }
    return events;
}

TEST_F(DialogTest, TemplatePlacesTheDialogAndItsControlsInUnitsOfTheDialogFont) {
    // The "system" font at 8 points: 2 pixels a unit at 96 dots per inch, 3 at 144.
    struct Case {
        int dpi;
        int pixelsPerUnit;
        int iconSize;
    };
    for (const Case& c : {Case{96, 2, 32}, Case{144, 3, 48}}) {
        SCOPED_TRACE(c.dpi);
        userSetScreenDpi(c.dpi);
        ASSERT_NE(open(), nullptr);
        auto px = [&c](int units) { return units * c.pixelsPerUnit; };
        RECT client{};
        GetClientRect(dialog, &client);
        EXPECT_EQ(client.right, px(160));
        EXPECT_EQ(client.bottom, px(90));
        // The client area at the template's place on the screen, the bar at
        // its place in the client area; the caption above.
        EXPECT_TRUE(sameRect(screenRect(item(106)),
                             RECT{px(20 + 60), px(30 + 30), px(20 + 100), px(30 + 40)}));
        EXPECT_LT(screenRect(dialog).top, px(30));
        // A control has no frame of its own: its client area is all of it.
        RECT inside{};
        GetClientRect(item(106), &inside);
        EXPECT_TRUE(sameRect(inside, RECT{0, 0, px(40), px(10)}));
        // As in Windows: the list box is its field, as high as its font
        // asks; the template's height is the box's with its list dropped.
        RECT field = screenRect(item(105));
        EXPECT_TRUE(sameRect(field, RECT{px(20 + 60), px(30 + 10), px(20 + 100), field.bottom}));
        EXPECT_LT(field.bottom - field.top, px(60));
        RECT dropped{};
        SendMessageA(item(105), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        EXPECT_TRUE(sameRect(dropped, RECT{px(20 + 60), px(30 + 10), px(20 + 100), px(30 + 70)}));
        RECT icon = screenRect(item(112));
        EXPECT_EQ(icon.right - icon.left, c.iconSize);
        EXPECT_EQ(icon.bottom - icon.top, c.iconSize);
        char caption[32];
        GetWindowTextA(dialog, caption, sizeof caption);
        EXPECT_STREQ(caption, "Test dialog");
        DestroyWindow(dialog);
    }
}

TEST_F(DialogTest, TemplatesAreFoundByNameWithoutRegardToCase) {
    EXPECT_EQ(DialogBoxParamA(nullptr, "nodialog", nullptr, testDialogProc, 0), -1);
    EXPECT_EQ(CreateDialogParamA(nullptr, "nodialog", nullptr, testDialogProc, 0), nullptr);
    EXPECT_TRUE(dialogEvents.empty());
    dialog = CreateDialogParamA(nullptr, "TestDialog", nullptr, testDialogProc, 0);
    EXPECT_NE(dialog, nullptr);
}

TEST_F(DialogTest, InitDialogFindsItsControlsAndATrueResultFocusesTheFirstTabStop) {
    ASSERT_NE(open(), nullptr);
    ASSERT_FALSE(dialogEvents.empty());
    EXPECT_EQ(dialogEvents[0], (DialogEvent{WM_INITDIALOG, 0, 0, 42}));
    EXPECT_EQ(initFocusCandidate, item(101));
    EXPECT_EQ(GetFocus(), item(101));
    EXPECT_TRUE(IsWindowVisible(dialog));
    DestroyWindow(dialog);
    EXPECT_EQ(GetFocus(), nullptr);

    initResult = false;
    open();
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(DialogTest, TabAndShiftTabGoOverTheTabStopsRoundTheEnd) {
    open();
    std::vector<int> visited;
    for (int i = 0; i < 11; ++i) {
        press(VK_TAB);
        visited.push_back(GetDlgCtrlID(GetFocus()));
    }
    // 108 is disabled; statics, the group box and the icon are no tab stops.
    EXPECT_EQ(visited,
              (std::vector<int>{102, 103, 104, 105, 106, 107, 109, IDOK, IDCANCEL, 101, 102}));
    press(VK_TAB, true);
    EXPECT_EQ(GetFocus(), item(101));
    press(VK_TAB, true);
    EXPECT_EQ(GetFocus(), item(IDCANCEL));
}

TEST_F(DialogTest, ArrowsGoRoundTheGroupAndCheckTheAutomaticRadioButtonsOnTheWay) {
    open();
    CheckDlgButton(dialog, 101, BST_CHECKED);
    takeEvents();
    press(VK_DOWN);
    EXPECT_EQ(GetFocus(), item(102));
    EXPECT_EQ(IsDlgButtonChecked(dialog, 102), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 101), BST_UNCHECKED);
    EXPECT_EQ(takeEvents(), commands({102}));
    press(VK_DOWN);
    press(VK_DOWN); // the check box is focused, not clicked
    EXPECT_EQ(GetFocus(), item(104));
    EXPECT_EQ(IsDlgButtonChecked(dialog, 104), BST_UNCHECKED);
    press(VK_RIGHT); // round the group's end: the list starts the next group
    EXPECT_EQ(GetFocus(), item(101));
    press(VK_UP);
    EXPECT_EQ(GetFocus(), item(104));
    EXPECT_EQ(takeEvents(), commands({103, 101}));

    SetFocus(item(107));
    press(VK_DOWN); // the disabled button is passed over
    EXPECT_EQ(GetFocus(), item(109));
    EXPECT_EQ(IsDlgButtonChecked(dialog, 109), BST_CHECKED);
    // A bar keeps the arrows for itself.
    SetFocus(item(106));
    press(VK_LEFT);
    EXPECT_EQ(GetFocus(), item(106));
}

TEST_F(DialogTest, EnterPressesTheFocusedOrTheDefaultButtonEscAndTheCloseBoxCancel) {
    open();
    takeEvents();
    SetFocus(item(104));
    press(VK_RETURN);
    SetFocus(item(IDCANCEL));
    press(VK_RETURN);
    SetFocus(item(106));
    press(VK_ESCAPE);
    SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    // Alt+F4 in a control closes the dialog, not the control.
    SetFocus(item(104));
    userDialogKey(dialog, WM_SYSKEYDOWN, VK_F4, false, true);
    pump();
    EXPECT_TRUE(IsWindow(item(104)));
    EXPECT_EQ(takeEvents(), commands({IDOK, IDCANCEL, IDCANCEL, IDCANCEL, IDCANCEL}));

    // A disabled button answers nothing.
    EnableWindow(item(IDCANCEL), FALSE);
    press(VK_ESCAPE);
    SendMessageA(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(takeEvents().empty());
}

} // namespace
