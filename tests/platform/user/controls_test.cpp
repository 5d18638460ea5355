// The dialog's controls: automatic buttons, drop-down lists and scroll bars
// keep their state as Windows' do and tell the dialog what the user did, with
// the notifications Windows sends for each gesture.
#include "tests/platform/user/dialog_fixture.h"

#include <functional>
#include <string>

namespace {

// The notification codes that reached the dialog from one control.
std::vector<int> codesFrom(const std::vector<DialogEvent>& events, int id) {
    // Copies the notification codes in the order they arrived. A stray id only fails an
    // expectation, it does not stop the loop, so its code still joins the list and upsets the
    // caller's comparison as well.
    std::vector<int> codes;
    for (const DialogEvent& e : events) {
        EXPECT_EQ(e.id, id) << "a notification from another control";
        codes.push_back(e.detail);
    }
    return codes;
}

TEST_F(DialogTest, AutomaticButtonsSetTheirOwnCheckAndSayClicked) {
    open();
    // Opening records the WM_INITDIALOG event; it is dropped here so that later checks count only
    // what the controls send.
    takeEvents();
    // 101 and 107 stand in different groups, so both can be checked at once. The click on 102
    // below must then clear 101 and leave 107 alone.
    CheckDlgButton(dialog, 101, BST_CHECKED);
    CheckDlgButton(dialog, 107, BST_CHECKED);
    EXPECT_TRUE(takeEvents().empty()); // the program's own changes say nothing
    SendDlgItemMessageA(dialog, 102, BM_CLICK, 0, 0);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 101), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 102), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 107), BST_CHECKED); // another group
    EXPECT_EQ(GetFocus(), item(102));
    // BM_CLICK is sent, not posted, so the check can be read at once without a pump. Each click
    // turns the box over, and it also leaves the focus on 104, which the space key below depends
    // on.
    SendDlgItemMessageA(dialog, 104, BM_CLICK, 0, 0);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 104), BST_CHECKED);
    SendDlgItemMessageA(dialog, 104, BM_CLICK, 0, 0);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 104), BST_UNCHECKED);
    press(VK_SPACE); // the focused check box clicks when the key is let go
    EXPECT_EQ(IsDlgButtonChecked(dialog, 104), BST_CHECKED);
    std::vector<DialogEvent> clicks = takeEvents();
    // One click on 102 and three on 104: two by BM_CLICK and one by the space key.
    EXPECT_EQ(clicks.size(), 4u);
    for (const DialogEvent& e : clicks) {
        EXPECT_EQ(e.detail, BN_CLICKED);
    }

    // Checks 103 and clears the rest of the range 101 to 103. 107 lies outside the range and keeps
    // its check, and like CheckDlgButton the call gives the dialog no notice.
    CheckRadioButton(dialog, 101, 103, 103);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 102), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 103), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 107), BST_CHECKED);
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(DialogTest, DropDownListSelectionIsSetByTheProgramWithoutNotice) {
    open();
    takeEvents();
    HWND list = item(105);
    // CB_ADDSTRING answers with the new entry's index, here 0, 1 and 2. The empty string is an
    // entry like the others and takes index 0.
    for (int i = 0; i < 3; ++i) {
        const char* entries[] = {"", "one", "two"};
        EXPECT_EQ(SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entries[i])), i);
    }
    // Adding entries chooses none of them.
    EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), CB_ERR);
    struct Case {
        WPARAM index;
        LRESULT result;
        LRESULT selection;
    };
    // The cases run in order on one list. A valid index stands before each refused one, so CB_ERR
    // from CB_GETCURSEL shows that the old selection was cleared: 2 is chosen, then 3 leaves
    // nothing chosen. Index -1 asks for no selection and also answers CB_ERR.
    const Case cases[] = {
        {2, 2, 2}, {3, CB_ERR, CB_ERR}, // no such entry: no selection
        {1, 1, 1}, {static_cast<WPARAM>(-1), CB_ERR, CB_ERR},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SendMessageA(list, CB_SETCURSEL, c.index, 0), c.result);
        EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), c.selection);
    }
    // Its text is the chosen entry's, as in Windows.
    SendMessageA(list, CB_SETCURSEL, 1, 0);
    char text[16] = "";
    // The result is the length without the closing zero, 3 for "one".
    EXPECT_EQ(GetWindowTextA(list, text, sizeof text), 3);
    EXPECT_STREQ(text, "one");
    // The dropped list is as wide as the box, or wider where asked.
    RECT box{};
    GetWindowRect(list, &box);
    const LRESULT boxWidth = box.right - box.left;
    EXPECT_EQ(SendMessageA(list, CB_GETDROPPEDWIDTH, 0, 0), boxWidth);
    // The box is 40 units wide, 80 pixels at 96 dots per inch, so 120 is asked for and given. The
    // 5 asked for below is narrower than the box, and the answer is the box's own 80.
    EXPECT_EQ(SendMessageA(list, CB_SETDROPPEDWIDTH, boxWidth + 40, 0), boxWidth + 40);
    EXPECT_EQ(SendMessageA(list, CB_GETDROPPEDWIDTH, 0, 0), boxWidth + 40);
    EXPECT_EQ(SendMessageA(list, CB_SETDROPPEDWIDTH, 5, 0), boxWidth);
    // Emptying the list also takes away the selection, which was entry 1 until here.
    SendMessageA(list, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(DialogTest, DropDownListTellsTheDialogWhatTheUserDoes) {
    open();
    HWND list = item(105);
    for (const char* entry : {"", "one", "two"}) {
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    }
    // The first step expects entry 0 to be chosen already. The events are taken afterwards, so the
    // record is empty when the user's gestures begin.
    SendMessageA(list, CB_SETCURSEL, 0, 0);
    takeEvents();
    // The codes are those of the one step, in order; selection and dropped are the list's state
    // once it is over.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<int> codes;
        int selection;
        bool dropped;
    };
    // The steps share one list and each starts from the state the last one left, so their order
    // matters. The selection goes 0, 2, 2, 2, 1, 0, 1, 1, 1 from the opened list on.
    const Step steps[] = {
        {"pressed: it takes the focus",
         [&] {
             userControlPressed(list);
             pump();
         },
         {CBN_SETFOCUS},
         0,
         false},
        {"dropped down",
         [&] {
             userComboDroppedDown(list);
             pump();
         },
         {CBN_DROPDOWN},
         0,
         true},
        {"entry 2 chosen, the list closes",
         [&] {
             // The choice is reported before the closing. As the selection moves from 0 to 2,
             // CBN_SELCHANGE comes first, then CBN_SELENDOK and CBN_CLOSEUP.
             userComboChose(list, 2);
             userComboClosedUp(list);
             pump();
         },
         {CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP},
         2,
         false},
        {"the same entry chosen again",
         [&] {
             // Entry 2 is chosen already, so there is no CBN_SELCHANGE, yet the choice still ends
             // with CBN_SELENDOK and not as a cancel.
             userComboDroppedDown(list);
             userComboChose(list, 2);
             userComboClosedUp(list);
             pump();
         },
         {CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP},
         2,
         false},
        {"closed without a choice",
         [&] {
             userComboDroppedDown(list);
             userComboClosedUp(list);
             pump();
         },
         {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP},
         2,
         false},
        {"Up", [&] { press(VK_UP); }, {CBN_SELCHANGE}, 1, false},
        {"Home twice: the second changes nothing",
         [&] {
             // The first Home moves from 1 to 0 and sends CBN_SELCHANGE; the second finds 0 chosen
             // and sends nothing, which leaves one code for two keys.
             press(VK_HOME);
             press(VK_HOME);
         },
         {CBN_SELCHANGE},
         0,
         false},
        {"F4 opens, Down moves, Enter closes and presses no button",
         [&] {
             // Down changes the selection while the list is still open, from 0 to 1. If Enter
             // reached the default button, its IDOK command would fail the id check in codesFrom.
             press(VK_F4);
             press(VK_DOWN);
             press(VK_RETURN);
         },
         {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP},
         1,
         false},
        {"Alt+Down opens, Esc closes the list and not the dialog",
         [&] {
             // press() gives only plain keys, so Alt+Down is reported directly as a system key
             // with Alt held. The press of Esc that follows does the pumping for both.
             userDialogKey(dialog, WM_SYSKEYDOWN, VK_DOWN, false, true);
             press(VK_ESCAPE);
         },
         {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP},
         1,
         false},
        {"Tab: the focus goes", [&] { press(VK_TAB); }, {CBN_KILLFOCUS}, 1, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // takeEvents() empties the record as it reads it, so each step is compared with its own
        // notifications alone.
        EXPECT_EQ(codesFrom(takeEvents(), 105), step.codes);
        EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), step.selection);
        EXPECT_EQ(SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0), step.dropped ? TRUE : FALSE);
    }
}

TEST_F(DialogTest, ScrollBarGivesTheCodesOfEachGestureAndLeavesItsThumbToTheProgram) {
    open();
    HWND bar = item(106);
    // The thumb is put at 20, away from both ends of the range, so a bar that moved it by itself
    // in either direction would be noticed. The focus is needed for the key steps.
    SetScrollRange(bar, SB_CTL, 0, 50, TRUE);
    SetScrollPos(bar, SB_CTL, 20, TRUE);
    SetFocus(bar);
    takeEvents();
    // Reports the whole gesture first and pumps once at the end, so the codes must also keep their
    // order through the queue.
    auto gestures = [&](std::initializer_list<std::pair<int, int>> list) {
        for (auto [code, position] : list) {
            userScrollGesture(bar, code, position);
        }
        pump();
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::pair<int, int>> codes; // code and position
    };
    const Step steps[] = {
        {"arrow clicks",
         [&] {
             gestures({{SB_LINELEFT, 0}, {SB_ENDSCROLL, 0}, {SB_LINERIGHT, 0}, {SB_ENDSCROLL, 0}});
         },
         {{SB_LINELEFT, 0}, {SB_ENDSCROLL, 0}, {SB_LINERIGHT, 0}, {SB_ENDSCROLL, 0}}},
        {"trough clicks",
         [&] {
             gestures({{SB_PAGELEFT, 0}, {SB_PAGERIGHT, 0}, {SB_ENDSCROLL, 0}});
         },
         {{SB_PAGELEFT, 0}, {SB_PAGERIGHT, 0}, {SB_ENDSCROLL, 0}}},
        {"a drag carries the thumb's place",
         [&] {
             // Only the two thumb codes carry a position, 30 and then 35 here; the closing
             // SB_ENDSCROLL has 0 again.
             gestures({{SB_THUMBTRACK, 30},
                       {SB_THUMBTRACK, 35},
                       {SB_THUMBPOSITION, 35},
                       {SB_ENDSCROLL, 0}});
         },
         {{SB_THUMBTRACK, 30}, {SB_THUMBTRACK, 35}, {SB_THUMBPOSITION, 35}, {SB_ENDSCROLL, 0}}},
        {"arrow keys, each ended when let go",
         [&] {
             // Down counts as a step to the right on this horizontal bar. Each press gives two
             // codes, the line code and then SB_ENDSCROLL.
             press(VK_LEFT);
             press(VK_DOWN);
         },
         {{SB_LINELEFT, 0}, {SB_ENDSCROLL, 0}, {SB_LINERIGHT, 0}, {SB_ENDSCROLL, 0}}},
        {"Page Up and Page Down",
         [&] {
             press(VK_PRIOR);
             press(VK_NEXT);
         },
         {{SB_PAGELEFT, 0}, {SB_ENDSCROLL, 0}, {SB_PAGERIGHT, 0}, {SB_ENDSCROLL, 0}}},
        {"Home and End",
         [&] {
             press(VK_HOME);
             press(VK_END);
         },
         {{SB_LEFT, 0}, {SB_ENDSCROLL, 0}, {SB_RIGHT, 0}, {SB_ENDSCROLL, 0}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        std::vector<std::pair<int, int>> codes;
        // The procedure has split wParam already: the scroll code from its low word is in detail,
        // the position from its high word in position.
        for (const DialogEvent& e : takeEvents()) {
            EXPECT_EQ(e.message, static_cast<UINT>(WM_HSCROLL));
            EXPECT_EQ(e.id, 106);
            codes.push_back({e.detail, e.position});
        }
        EXPECT_EQ(codes, step.codes);
        // The dialog's procedure only records and never sets the position, so the thumb must still
        // be at 20 after every gesture, the drag to 35 included.
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), 20);
    }
}

TEST_F(DialogTest, ScrollBarThumbStaysWithinItsRange) {
    open();
    HWND bar = item(106);
    EXPECT_TRUE(SetScrollRange(bar, SB_CTL, 10, 300, TRUE));
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10); // taken into the new range
    // SetScrollPos answers with the position before the call, not the new one. 5 is raised to the
    // low end 10; 400 is later cut to 300 while the answer is still 10.
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 5, TRUE), 10);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10);
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 400, TRUE), 10);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 300);
    // Answers the old 300 and moves the thumb to 55, so that the narrower range 0 to 30 has
    // something to pull in: 55 becomes 30.
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 55, FALSE), 300);
    EXPECT_TRUE(SetScrollRange(bar, SB_CTL, 0, 30, TRUE));
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 30);
    // Neither start value is a right answer, so outputs left unwritten would fail the checks
    // below.
    int low = -1, high = -1;
    EXPECT_TRUE(GetScrollRange(bar, SB_CTL, &low, &high));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 30);
    // Only the control's own bar, and no range beyond 32767.
    EXPECT_EQ(SetScrollPos(bar, SB_HORZ, 5, TRUE), 0);
    EXPECT_FALSE(SetScrollRange(bar, SB_CTL, 0, 40000, TRUE));
    // 104 is a check box, which has no range to set. The refused calls leave the bar's own thumb
    // at 30.
    EXPECT_FALSE(SetScrollRange(item(104), SB_CTL, 0, 10, TRUE));
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 30);
}

TEST_F(DialogTest, NumbersAreShownSignedOrAsUnsigned32BitValues) {
    open();
    struct Case {
        UINT value;
        BOOL isSigned;
        const char* text;
    };
    // The same 32 bits, all set, read as 4294967295 or as -1 depending on the flag. 0x80000000 is
    // the lowest signed value, whose size has no positive counterpart in 32 bits.
    const Case cases[] = {
        {static_cast<UINT>(-1), FALSE, "4294967295"},
        {static_cast<UINT>(-1), TRUE, "-1"},
        {0x80000000u, TRUE, "-2147483648"},
        {55, FALSE, "55"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SetDlgItemInt(dialog, 110, c.value, c.isSigned));
        // The longest text, "-2147483648", needs 12 bytes with its closing zero.
        char text[16];
        GetDlgItemTextA(dialog, 110, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
    // No control has the id 999, so the call reports failure.
    EXPECT_FALSE(SetDlgItemInt(dialog, 999, 1, FALSE));
}

} // namespace
