// The user's input as the window system reports it: mouse messages in the
// client's terms with the keys held, GetKeyState as of the message taken,
// mouse moves that pile up, the capture, the wheel, the leave notice, keys
// to the window with the focus, and keyboard accelerators.
#include "tests/platform/user/child_fixture.h"

#include "platform/user/window_system.h"

namespace {

// The fields are, in order, Shift, Ctrl, Alt and the left mouse button.
constexpr InputState nothingHeld{false, false, false, false};
constexpr InputState shiftHeld{true, false, false, false};
constexpr InputState controlHeld{false, true, false, false};
constexpr InputState leftHeld{false, false, false, true};

// Takes one message without dispatching it, so no window procedure sees it, but GetKeyState moves
// on to that message's moment. On an empty queue the expectation fails and a zeroed message comes
// back.
MSG next() {
    MSG msg{};
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    return msg;
}

// Looks with PM_NOREMOVE, so a message that is there stays for the next call to next().
bool queueEmpty() {
    MSG msg{};
    return !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
}

// LOWORD is unsigned, while a captured mouse can be left of the window or above it. The cast
// brings the sign back: 0xFFFB is read as -5 and not as 65531.
int xOf(LPARAM lParam) {
    return static_cast<int16_t>(LOWORD(lParam));
}

int yOf(LPARAM lParam) {
    return static_cast<int16_t>(HIWORD(lParam));
}

TEST_F(ChildWindows, MouseMessagesCarryTheClientPointAndTheKeysHeldOfTheirMoment) {
    HWND pane = child(paneClass, "", 0, 10, 20, 100, 80, 1);
    pump();
    // Both reports are made before either is taken, so the checks can tell the keys of the message
    // taken from those of the latest report.
    userSystemMouse(pane, WM_LBUTTONDOWN, 5, 6, InputState{true, false, false, true});
    userSystemMouse(pane, WM_LBUTTONUP, 7, 8, nothingHeld);
    // GetKeyState is negative while a key is down. Shift was held in the first report, but until
    // that message is taken it still counts as up.
    EXPECT_GE(GetKeyState(VK_SHIFT), 0); // nothing taken yet
    MSG down = next();
    EXPECT_EQ(down.hwnd, pane);
    EXPECT_EQ(down.message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(down.wParam, static_cast<WPARAM>(MK_LBUTTON | MK_SHIFT));
    EXPECT_EQ(xOf(down.lParam), 5);
    EXPECT_EQ(yOf(down.lParam), 6);
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
    MSG up = next();
    EXPECT_EQ(up.message, static_cast<UINT>(WM_LBUTTONUP));
    EXPECT_EQ(up.wParam, 0u);
    // Taking the release brings its own state with it, in which nothing is held.
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);

    // Moves that pile up behind each other become the last; a press between
    // them keeps them apart.
    userSystemMouse(pane, WM_MOUSEMOVE, 1, 1, nothingHeld);
    // This move replaces the one at (1, 1), as no other message lies between them. After the
    // press, (3, 3) gives way to (4, 9) in the same way, so five reports leave three messages.
    userSystemMouse(pane, WM_MOUSEMOVE, 2, 2, nothingHeld);
    userSystemMouse(pane, WM_LBUTTONDOWN, 2, 2, leftHeld);
    userSystemMouse(pane, WM_MOUSEMOVE, 3, 3, leftHeld);
    userSystemMouse(pane, WM_MOUSEMOVE, 4, 9, leftHeld);
    MSG first = next();
    EXPECT_EQ(first.message, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(xOf(first.lParam), 2);
    EXPECT_EQ(next().message, static_cast<UINT>(WM_LBUTTONDOWN));
    MSG dragged = next();
    EXPECT_EQ(dragged.message, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(dragged.wParam, static_cast<WPARAM>(MK_LBUTTON));
    EXPECT_EQ(yOf(dragged.lParam), 9);
    EXPECT_TRUE(queueEmpty());

    // A disabled window takes none of it, nor do its children.
    EnableWindow(parent, FALSE);
    // The report names the child, which was not disabled itself; its disabled parent is enough to
    // keep the press out of the queue.
    userSystemMouse(pane, WM_LBUTTONDOWN, 5, 6, leftHeld);
    EXPECT_TRUE(queueEmpty());
}

TEST_F(ChildWindows, TheCaptureTakesTheMouseWhereverItIs) {
    HWND left = child(paneClass, "", 0, 10, 10, 50, 50, 1);
    HWND right = child(paneClass, "", 0, 100, 10, 50, 50, 2);
    pump();
    childEvents.clear();
    EXPECT_EQ(SetCapture(left), nullptr);
    // The mouse is over right, but left has the capture and gets the move. The windows start at x
    // 100 and x 10 at the same height, so 90 is added to x: 3 becomes 93, and the -95 below
    // becomes -5.
    userSystemMouse(right, WM_MOUSEMOVE, 3, 4, leftHeld);
    MSG moved = next();
    EXPECT_EQ(moved.hwnd, left);
    EXPECT_EQ(xOf(moved.lParam), 93); // right's (3, 4) in left's client area
    EXPECT_EQ(yOf(moved.lParam), 4);
    userSystemMouse(right, WM_MOUSEMOVE, -95, 4, leftHeld);
    EXPECT_EQ(xOf(next().lParam), -5);

    // SetCapture answers with the window that had the capture before. That window is told by
    // WM_CAPTURECHANGED, with the new holder in lParam; the notice is sent directly, so no pump is
    // needed to find it.
    EXPECT_EQ(SetCapture(right), left);
    std::vector<ChildEvent> changed = take(WM_CAPTURECHANGED);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].window, left);
    EXPECT_EQ(changed[0].lParam, reinterpret_cast<LPARAM>(right));
    // Nobody takes over after a release, so right is told with 0 in lParam.
    ReleaseCapture();
    changed = take(WM_CAPTURECHANGED);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].window, right);
    EXPECT_EQ(changed[0].lParam, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    SetCapture(right);
    // A destroyed window must not keep the capture, or mouse messages would go on to a window that
    // is gone.
    DestroyWindow(right);
    EXPECT_EQ(GetCapture(), nullptr);
}

// As in Windows: a mouse message taken without a capture comes after
// WM_SETCURSOR to its window, whose default handling asks the parent
// first and then shows the class cursor; a parent that answers shows its
// own; with the capture nobody is asked, and the cursor stays.
TEST_F(ChildWindows, TheCursorIsAskedForBeforeAMouseMessageAndTheClassCursorShows) {
    // The test needs a class of its own because the cursor shown by default belongs to the class.
    static constexpr char crossPane[] = "ChildTestCrossPane";
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = recordingChildProc;
    windowClass.lpszClassName = crossPane;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_CROSS);
    RegisterClassA(&windowClass);
    HWND pane = child(crossPane, "", 0, 10, 10, 50, 50, 1);
    pump();
    // The arrow is set first, so that the cross seen later can only come from the move.
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    childEvents.clear();
    userSystemMouse(pane, WM_MOUSEMOVE, 5, 5, nothingHeld);
    EXPECT_TRUE(take(WM_SETCURSOR).empty()); // asked when the move is taken
    pump();
    std::vector<ChildEvent> asked = take(WM_SETCURSOR);
    // The pane is asked first, and its default handling then asks the parent. Both get the pane in
    // wParam, and in lParam the hit-test code in the low word and the mouse message in the high
    // word.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].window, pane);
    EXPECT_EQ(asked[1].window, parent);
    for (const ChildEvent& event : asked) {
        EXPECT_EQ(event.wParam, reinterpret_cast<WPARAM>(pane));
        EXPECT_EQ(event.lParam, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    }
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_CROSS));

    // The parent now answers WM_SETCURSOR itself and leaves other messages alone. Its TRUE ends
    // the asking, so the pane's default handling does not put the class's cross over the hand.
    parentReaction = [](HWND, UINT message, WPARAM, LPARAM, bool* handled) -> LRESULT {
        *handled = message == WM_SETCURSOR;
        if (*handled) {
            SetCursor(LoadCursorA(nullptr, IDC_HAND));
        }
        return *handled ? TRUE : 0;
    };
    userSystemMouse(pane, WM_LBUTTONDOWN, 5, 5, leftHeld);
    pump();
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_HAND));

    // The move to x 80 lies outside the pane, which is 50 wide, and still belongs to it through
    // the capture. The parent would still answer, but it is not asked, and the hand stays.
    SetCapture(pane);
    childEvents.clear();
    userSystemMouse(pane, WM_MOUSEMOVE, 80, 5, leftHeld);
    pump();
    EXPECT_TRUE(take(WM_SETCURSOR).empty());
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_HAND));
    ReleaseCapture();
    // The window goes before its class, since Windows does not unregister a class that still has
    // windows.
    DestroyWindow(pane);
    UnregisterClassA(crossPane, nullptr);
}

TEST_F(ChildWindows, TheWheelReachesTheParentOfAChildThatLeavesItAlone) {
    HWND pane = child(paneClass, "", 0, 10, 10, 50, 50, 1);
    pump();
    childEvents.clear();
    // The pane does not handle the wheel, so default handling passes the message to its parent
    // unchanged. The turn is the signed high word of wParam and the keys held are the low word;
    // the point stays in screen terms, unlike that of the other mouse messages.
    userSystemWheel(pane, -WHEEL_DELTA, 130, 80, controlHeld);
    pump();
    std::vector<ChildEvent> wheels = take(WM_MOUSEWHEEL);
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_EQ(wheels[0].window, pane);
    EXPECT_EQ(wheels[1].window, parent);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheels[1].wParam), -WHEEL_DELTA);
    EXPECT_EQ(LOWORD(wheels[1].wParam), MK_CONTROL);
    EXPECT_EQ(xOf(wheels[1].lParam), 130); // the point on the screen
    EXPECT_EQ(yOf(wheels[1].lParam), 80);
}

TEST_F(ChildWindows, KeysGoToTheWindowWithTheFocus) {
    HWND pane = child(paneClass, "", 0, 10, 10, 50, 50, 1);
    // No child has the focus yet, so the key stays with the window it was reported for. Once the
    // pane has the focus, a report for the same parent goes to the pane.
    userSystemKey(parent, WM_KEYDOWN, 'Z', controlHeld);
    EXPECT_EQ(next().hwnd, parent);
    SetFocus(pane);
    userSystemKey(parent, WM_KEYDOWN, 'Z', controlHeld);
    MSG key = next();
    EXPECT_EQ(key.hwnd, pane);
    EXPECT_EQ(key.wParam, static_cast<WPARAM>('Z'));
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

TEST_F(ChildWindows, ALeaveIsToldOnceAfterItWasAskedFor) {
    HWND pane = child(paneClass, "", 0, 10, 10, 50, 50, 1);
    pump();
    // Nobody has asked to be told, so this leave puts nothing in the queue.
    userSystemMouseLeft(pane);
    EXPECT_TRUE(queueEmpty());
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, pane, 0};
    EXPECT_TRUE(TrackMouseEvent(&track));
    // The first leave uses up the request and the second finds none, so two reports give one
    // WM_MOUSELEAVE. To hear of another, a window has to ask again.
    userSystemMouseLeft(pane);
    userSystemMouseLeft(pane);
    MSG left = next();
    EXPECT_EQ(left.hwnd, pane);
    EXPECT_EQ(left.message, static_cast<UINT>(WM_MOUSELEAVE));
    EXPECT_TRUE(queueEmpty());
}

TEST_F(ChildWindows, AcceleratorsTurnKeysWithTheirModifiersIntoCommands) {
    // Entries with FVIRTKEY are compared with the key of a key-down message, and their modifiers
    // must match exactly. The '+' entry has no such flag and is compared with the character of a
    // WM_CHAR.
    ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'Z', 101},
                    {FVIRTKEY | FCONTROL, 'Y', 102},
                    {FVIRTKEY | FCONTROL | FSHIFT, 'Z', 103},
                    {0, '+', 104}};
    HACCEL table = CreateAcceleratorTableA(keys, 4);
    ASSERT_NE(table, nullptr);
    struct Case {
        UINT message;
        WPARAM key;
        InputState held;
        int command; // 0: not an accelerator
    };
    // Ctrl+Z gives 101, and with Shift added it gives 103 and not 101. Alt beside Ctrl matches no
    // entry, nor does letting the key go. Shift does not hinder '+', since the character already
    // includes it.
    const Case cases[] = {
        {WM_KEYDOWN, 'Z', controlHeld, 101},
        {WM_KEYDOWN, 'Y', controlHeld, 102},
        {WM_KEYDOWN, 'Z', InputState{true, true, false, false}, 103},
        {WM_KEYDOWN, 'Z', nothingHeld, 0},
        {WM_KEYDOWN, 'Z', InputState{false, true, true, false}, 0}, // Alt too
        {WM_KEYUP, 'Z', controlHeld, 0},
        {WM_CHAR, '+', shiftHeld, 104},
    };
    for (const Case& c : cases) {
        childEvents.clear();
        userSystemKey(parent, c.message, c.key, c.held);
        // The message has to be taken before it is translated, as taking it is what sets the
        // modifiers that the translation compares.
        MSG msg = next();
        int translated = TranslateAcceleratorA(parent, table, &msg);
        // The command is sent straight to the parent during the translation, so it is on record
        // without a pump.
        std::vector<ChildEvent> commands = take(WM_COMMAND);
        EXPECT_EQ(translated, c.command != 0 ? 1 : 0) << c.key << " " << c.command;
        if (c.command != 0) {
            ASSERT_EQ(commands.size(), 1u);
            EXPECT_EQ(LOWORD(commands[0].wParam), c.command);
            EXPECT_EQ(HIWORD(commands[0].wParam), 1); // from an accelerator
        } else {
            EXPECT_TRUE(commands.empty());
        }
    }
    EXPECT_TRUE(DestroyAcceleratorTable(table));
    // The handle is kept after its table was destroyed; translating with it must give 0 and not
    // find the old Ctrl+Z entry.
    MSG msg{parent, WM_KEYDOWN, 'Z', 0, 0, {}};
    EXPECT_EQ(TranslateAcceleratorA(parent, table, &msg), 0); // a stale table
}

} // namespace
