// The message queue's rules: the order in which messages are taken, one
// pending timer message however late, the quit request, and the nested loop
// that menus and dialogs run.
#include "platform/kernel/clock.h"
#include "platform/user/modal_loop.h"
#include "platform/win32.h"
#include "tests/platform/user/recording_presenter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Seen {
    HWND window;
    UINT message;
    WPARAM wParam;
};

// Filled by `queueProc` in order of arrival, across all windows of the class.
std::vector<Seen> seen;
bool validateOnPaint = true;
// Borrows a bool local to a test. SetUp clears it so that a later test does not write through a
// pointer whose target has gone.
bool* endFlag = nullptr;
UINT endOnMessage = 0;

LRESULT CALLBACK queueProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Keeps to the kinds of message the tests reason about; those sent while a window is created,
    // shown or destroyed would only clutter the list.
    if (message == WM_PAINT || message == WM_TIMER || message >= WM_USER) {
        seen.push_back({window, message, wParam});
    }
    if (endFlag != nullptr && message == endOnMessage) {
        *endFlag = true;
    }
    // Returning without the default handling leaves the window invalid, so WM_PAINT is produced
    // again. DefWindowProcA would validate it.
    if (message == WM_PAINT && !validateOnPaint) {
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class Queue : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = queueProc;
        windowClass.lpszClassName = "QueueTestWindow";
        RegisterClassA(&windowClass);
    }
    void SetUp() override {
        seen.clear();
        validateOnPaint = true;
        endFlag = nullptr;
        // The clock is set by hand before any timer starts, so a timer set with interval n is due
        // at exactly 1000 + n.
        setTickCount(1000);
        window = CreateWindowExA(0, "QueueTestWindow", "", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr,
                                 nullptr, nullptr);
        ASSERT_NE(window, nullptr);
    }
    // The window must go before the queue is drained: the drain dispatches nothing, so a shown
    // window still waiting to be painted would yield WM_PAINT without end. Draining then removes
    // leftovers that would reach the next test.
    void TearDown() override {
        DestroyWindow(window);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        useSystemTickCount();
    }
    // Takes and dispatches what is there now, at most `limit` messages.
    std::vector<UINT> pump(int limit = 20) {
        std::vector<UINT> taken;
        MSG msg;
        // The limit is tested first, so no message is taken from the queue beyond it. This is what
        // lets a test watch a paint that never stops repeating.
        while (limit-- > 0 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            taken.push_back(msg.message);
            DispatchMessageA(&msg);
        }
        return taken;
    }
    HWND window = nullptr;
};

TEST_F(Queue, PostedMessagesComeFirstThenPaintThenTimers) {
    SetTimer(window, 7, 50, nullptr);
    ShowWindow(window, SW_SHOW); // invalidates the whole window
    PostMessageA(window, WM_USER + 1, 0, 0);
    PostMessageA(window, WM_USER + 2, 0, 0);
    // The timer is due at 1000 + 50, so all three kinds are ready before the first message is
    // taken. The timer and the paint were asked for first, yet come last: rank decides, not age.
    setTickCount(1050);
    EXPECT_EQ(pump(), (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_PAINT, WM_TIMER}));
}

TEST_F(Queue, PaintRepeatsUntilTheWindowIsValidated) {
    ShowWindow(window, SW_SHOW);
    validateOnPaint = false;
    // Taking WM_PAINT with PM_REMOVE does not use it up; it comes back for as long as the window
    // has an invalid area.
    EXPECT_EQ(pump(3), (std::vector<UINT>{WM_PAINT, WM_PAINT, WM_PAINT}));
    ValidateRect(window, nullptr);
    EXPECT_TRUE(pump().empty());
    // A hidden window is not painted, whatever is invalid.
    ShowWindow(window, SW_HIDE);
    InvalidateRect(window, nullptr, TRUE);
    EXPECT_TRUE(pump().empty());
}

TEST_F(Queue, ALateTimerGivesOneMessageAndKeepsItsInterval) {
    // Started at 1000, the timer is due at 1055, so 1054 is one millisecond short.
    ASSERT_EQ(SetTimer(window, 100, 55, nullptr), 100u);
    setTickCount(1054);
    EXPECT_TRUE(pump().empty());
    setTickCount(1055);
    EXPECT_EQ(pump(), (std::vector<UINT>{WM_TIMER}));
    // Twenty intervals late: still one message, and the next a whole
    // interval after it.
    setTickCount(2155);
    EXPECT_EQ(pump(), (std::vector<UINT>{WM_TIMER}));
    setTickCount(2209);
    // The late message was taken at 2155, so the next is due at 2155 + 55 = 2210 and nothing may
    // come at 2209.
    EXPECT_TRUE(pump().empty());
    setTickCount(2210);
    EXPECT_EQ(pump(), (std::vector<UINT>{WM_TIMER}));
    EXPECT_EQ(seen.back().wParam, 100u);
}

TEST_F(Queue, TimerIntervalsAndTheirEnd) {
    struct Case {
        const char* what;
        UINT interval;
        DWORD firstDue; // after the start at 1000
    };
    // Each case is probed on both sides of its due time. For an interval of 0, nothing comes at
    // 1009 and the message comes at 1010.
    const Case cases[] = {
        {"below 10 ms counts as 10", 1, 10},
        {"zero counts as 10", 0, 10},
        {"as given", 250, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock goes back from the 5000 of the case before; that timer has been killed, so it
        // cannot disturb this one.
        setTickCount(1000);
        SetTimer(window, 1, c.interval, nullptr);
        setTickCount(1000 + c.firstDue - 1);
        EXPECT_TRUE(pump().empty());
        setTickCount(1000 + c.firstDue);
        EXPECT_EQ(pump(), (std::vector<UINT>{WM_TIMER}));
        EXPECT_TRUE(KillTimer(window, 1));
        // Long past a further interval in every case, so silence shows that the timer is gone.
        // Killing it again then finds nothing.
        setTickCount(5000);
        EXPECT_TRUE(pump().empty());
        EXPECT_FALSE(KillTimer(window, 1));
    }
}

TEST_F(Queue, QuitComesAfterPostedMessagesAndBeforePaint) {
    ShowWindow(window, SW_SHOW);
    PostMessageA(window, WM_USER, 0, 0);
    PostQuitMessage(7);
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    // GetMessageA returns zero for WM_QUIT but still fills in `msg`, with the exit code in wParam.
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 7u);
    // Taken once: the paint is next.
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
}

TEST_F(Queue, DestroyedWindowTakesItsMessagesAndTimers) {
    SetTimer(window, 1, 10, nullptr);
    PostMessageA(window, WM_USER, 0, 0);
    DestroyWindow(window);
    // The timer would have been due at 1010, so only the window's destruction can explain the
    // empty queue.
    setTickCount(2000);
    EXPECT_TRUE(pump().empty());
    EXPECT_FALSE(PostMessageA(window, WM_USER, 0, 0));
    EXPECT_EQ(SetTimer(window, 1, 10, nullptr), 0u);
}

TEST_F(Queue, WithoutWindowSystemOrTimerGetMessageFailsInsteadOfWaitingForEver) {
    MSG msg;
    // No presenter is installed and no timer runs, so nothing could ever end a wait. The result is
    // -1, not the zero that means quit.
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), -1);
}

TEST_F(Queue, ModalLoopDispatchesEveryWindowUntilItsFlagIsSet) {
    // Has to exist while the loop runs: each wait of the loop carries out the next entry of
    // `steps`.
    RecordingPresenter presenter;
    HWND other = CreateWindowExA(0, "QueueTestWindow", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr,
                                 nullptr, nullptr);
    SetTimer(window, 1, 20, nullptr);
    SetTimer(other, 2, 30, nullptr);
    // The window system's time passes with each wait.
    for (DWORD t : {1020u, 1030u, 1040u, 1060u}) {
        presenter.steps.push_back([t] { setTickCount(t); });
    }
    // Runs on the fifth wait. Dispatching this message makes `queueProc` set `done`, which ends
    // the loop.
    presenter.steps.push_back([&] { PostMessageA(other, WM_USER + 5, 0, 0); });
    bool done = false;
    endFlag = &done;
    endOnMessage = WM_USER + 5;
    runModalLoop(&done);
    std::vector<std::pair<HWND, WPARAM>> timers;
    for (const Seen& s : seen) {
        if (s.message == WM_TIMER) {
            timers.push_back({s.window, s.wParam});
        }
    }
    // The first timer is due at 1020, 1040 and 1060, the second at 1030 and 1060. At 1060 both are
    // due and the one set first comes first. The first wait begins at 1000, which leaves 20 ms.
    EXPECT_EQ(timers, (std::vector<std::pair<HWND, WPARAM>>{
                          {window, 1}, {other, 2}, {window, 1}, {window, 1}, {other, 2}}));
    // Each wait asked for no more than the time to the next due timer.
    EXPECT_EQ(presenter.timeouts.front(), 20);
    DestroyWindow(other);
}

TEST_F(Queue, ModalLoopEndsOnQuitAndLeavesItForTheLoopOutside) {
    RecordingPresenter presenter;
    presenter.steps.push_back([] { PostQuitMessage(3); });
    bool done = false;
    runModalLoop(&done);
    // The loop ended because of the quit request alone, without its flag. The request must survive
    // with its code, or the outer loop would carry on.
    EXPECT_FALSE(done);
    MSG msg;
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(Queue, TranslateMessagePostsTheCharacterOfAKey) {
    // Bit 29 marks Alt as held, which is why the character arrives as WM_SYSCHAR and not WM_CHAR.
    // It is posted as a separate message, so it has to be fetched from the queue.
    MSG key{window, WM_SYSKEYDOWN, VK_SPACE, 1 << 29, 0, {0, 0}};
    EXPECT_TRUE(TranslateMessage(&key));
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_SYSCHAR));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(' '));
    MSG other{window, WM_TIMER, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(TranslateMessage(&other));
}

} // namespace
