// The main window at the message level: commands sent to its procedure as
// the menus send them, the state and the INI file checked afterwards.
#include "viewer/shell/main_window.h"

#include "platform/kernel/clock.h"
#include "platform/user/dialog_manager.h"
#include "platform/user/window_metrics.h"
#include "tests/viewer/ini_fixture.h"
#include "viewer/render/scene.h"
#include "viewer/shell/shell_state.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr UINT background = 40007, afterImage = 40008, ownAxis = 40019;

class MainWindow : public IniFileTest {
  protected:
    // Brings the viewer to the state after its first paint, as often as a test asks. The settings
    // file is written first, and startupLoadDone is cleared so that a later start in the same test
    // loads it again. The clock is fixed at 1000, so time moves only when tickComes moves it. A
    // failed ASSERT here leaves only this function, not the calling test.
    void start(const std::string& ini) {
        if (!ini.empty()) {
            writeIni(ini);
        }
        setTickCount(1000);
        startupLoadDone = false;
        resetShellState();
        shellState.instance = GetModuleHandleA(nullptr);
        registerMainWindowClass();
        window = createMainWindow();
        ASSERT_NE(window, nullptr);
        extendSystemMenu(window);
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
    }
    void TearDown() override {
        if (IsWindow(window)) {
            DestroyWindow(window);
        }
        MSG msg;
        // Destroying the window posts WM_QUIT, which would otherwise wait in the queue for the
        // next test.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        useSystemTickCount();
        IniFileTest::TearDown();
    }
    void command(UINT id) { SendMessageA(window, WM_COMMAND, id, 0); }
    // The two menus number the same actions differently: start is 2 in the menu bar and 3 here,
    // stop is 3 and 4, the settings dialog is 1 and 5. Here 1 shows the menu bar and 2 hides it.
    void system(UINT id) { SendMessageA(window, WM_SYSCOMMAND, id, 0); }
    bool marked(UINT id) const {
        return (GetMenuState(shellState.mainMenu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    std::vector<UINT> markedTilts() const {
        std::vector<UINT> items;
        // Items 40009 to 40017 stand for tilts 1 to 9, so the tilt is the id less 40008: 40013 is
        // tilt 5.
        for (UINT id = 40009; id <= 40017; ++id) {
            if (marked(id)) {
                items.push_back(id);
            }
        }
        return items;
    }
    // Looks without removing. A pending paint stays until the window is validated, so tests call
    // ValidateRect first to see only what the next step causes.
    bool paintPending() const {
        MSG msg;
        return PeekMessageA(&msg, window, WM_PAINT, WM_PAINT, PM_NOREMOVE);
    }
    // Whether a frame tick is due once the timer interval has passed.
    bool tickComes(DWORD after) {
        // The clock moves on from where the last call left it, so calls add up: 99 and then 1 make
        // 100.
        setTickCount(GetTickCount() + after);
        MSG msg;
        // WM_QUIT can pass a message filter, so the message found is compared as well; after the
        // window's destruction one is waiting.
        return PeekMessageA(&msg, window, WM_TIMER, WM_TIMER, PM_NOREMOVE) &&
               msg.message == WM_TIMER;
    }
    HWND window = nullptr;
};

TEST_F(MainWindow, StartAndStopRepeatedDoNothingTheSecondTime) {
    start("[GLYPHIX]\nTIMER=40\n");
    EXPECT_FALSE(tickComes(1000));
    system(3);
    command(2); // started twice
    EXPECT_EQ(shellState.timerRunning, frameTimerId);
    EXPECT_TRUE(tickComes(40));
    command(3); // stopped once
    EXPECT_EQ(shellState.timerRunning, 0u);
    EXPECT_FALSE(tickComes(1000));
    system(4); // stopped while stopped
    EXPECT_EQ(shellState.timerRunning, 0u);
}

TEST_F(MainWindow, TogglesFlipTheLowestBitAndSetTheMark) {
    start("[GLYPHIX]\nBKMODE=2\nZANZOU=0\nKAITEN=1\n");
    system(1); // the menu bar takes the marks
    ValidateRect(window, nullptr);
    struct Case {
        const char* what;
        UINT item;
        const int32_t* option;
        int32_t after;
        bool mark;
    };
    // The cases share one window, and each goes on from the value the steps before it left. The
    // toggle is value ^ 1 and the mark means nonzero, so 2 becomes 3 and then 2 again, marked both
    // times.
    const Case cases[] = {
        {"2 becomes 3, marked", background, &settings.blackBackground, 3, true},
        {"3 becomes 2, still marked", background, &settings.blackBackground, 2, true},
        {"0 becomes 1", afterImage, &settings.afterImage, 1, true},
        {"1 becomes 0, no mark", ownAxis, &settings.ownAxisSpin, 0, false},
        {"and back", ownAxis, &settings.ownAxisSpin, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        command(c.item);
        EXPECT_EQ(*c.option, c.after);
        EXPECT_EQ(marked(c.item), c.mark);
        EXPECT_TRUE(paintPending()); // the paint restarts the animation
        ValidateRect(window, nullptr);
    }
}

TEST_F(MainWindow, OptionMarksFollowTheOptionsExceptTheRotation) {
    start("[GLYPHIX]\nBKMODE=1\nZANZOU=0\nKAITEN=1\n");
    system(1);
    // The system menu's own popup (high half 1) never matches.
    SendMessageA(window, WM_INITMENUPOPUP, 0, MAKELPARAM(2, TRUE));
    EXPECT_FALSE(marked(background));
    SendMessageA(window, WM_INITMENUPOPUP, 0, MAKELPARAM(2, FALSE));
    EXPECT_TRUE(marked(background));
    EXPECT_FALSE(marked(afterImage));
    EXPECT_FALSE(marked(ownAxis)); // only its own toggle marks it
    command(ownAxis);
    EXPECT_EQ(settings.ownAxisSpin, 0);
    EXPECT_FALSE(marked(ownAxis));
}

TEST_F(MainWindow, ViewItemsMarkTheTilt) {
    struct Case {
        const char* what;
        const char* view;
        std::vector<UINT> chosen;
        std::vector<UINT> marksAfterOpening;
        std::vector<UINT> marksAtEnd;
        int32_t tilt;
    };
    // Opening the popup marks the tilt from the file if an item has it; 0 and 12 have none. A
    // choice moves the mark, so 40017 followed by 40009 leaves 40009 alone and tilt 1.
    const Case cases[] = {
        {"30 marked, 50 chosen", "3", {40013}, {40011}, {40013}, 5},
        {"tilt 0 marks nothing, 20 marks only itself", "0", {40010}, {}, {40010}, 2},
        {"out of range, then 90 and 10", "12", {40017, 40009}, {}, {40009}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(std::string("[GLYPHIX]\nVIEW=") + c.view + "\n");
        system(1);
        SendMessageA(window, WM_INITMENUPOPUP, 0, MAKELPARAM(3, FALSE));
        EXPECT_EQ(markedTilts(), c.marksAfterOpening);
        ValidateRect(window, nullptr);
        for (UINT item : c.chosen) {
            command(item);
        }
        EXPECT_EQ(markedTilts(), c.marksAtEnd);
        EXPECT_EQ(settings.viewTilt, c.tilt);
        EXPECT_EQ(shellState.lastTiltItem, c.chosen.back());
        EXPECT_FALSE(paintPending()); // the next tick takes the tilt, no restart
        // Each case starts a window of its own, so this one goes, with the WM_QUIT it leaves
        // behind.
        DestroyWindow(window);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
}

TEST_F(MainWindow, MenuBarShownOrHiddenTwiceChangesOnlyOnce) {
    start("");
    RECT outer{};
    GetWindowRect(window, &outer);
    // The height of the last paint, made without the bar. No paint is asked for before
    // menuBarAdjust is checked, so that must still be computed from this value.
    const int32_t heightAtPaint = scene.clientHeight;
    system(1);
    HMENU bar = GetMenu(window);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(shellState.mainMenu, bar);
    EXPECT_EQ(shellState.menuBarShown, 1);
    EXPECT_EQ(scene.frameAdjust, borderThickness + frameThickness);
    EXPECT_EQ(scene.menuBarAdjust, (outer.bottom - outer.top) - heightAtPaint);
    system(1);
    EXPECT_EQ(GetMenu(window), bar); // no second bar loaded

    system(2);
    EXPECT_EQ(GetMenu(window), nullptr);
    EXPECT_EQ(shellState.menuBarShown, 0);
    EXPECT_EQ(scene.menuBarAdjust, 0);
    EXPECT_EQ(scene.frameAdjust, 0);
    EXPECT_EQ(GetMenuItemCount(bar), -1); // destroyed
    system(2);
    EXPECT_EQ(shellState.menuBarShown, 0);

    // Shown again after a paint with the bar: the adjustment is computed anew
    // from the client height of the last paint.
    system(1);
    UpdateWindow(window);
    const int32_t heightWithBar = scene.clientHeight;
    EXPECT_EQ(heightWithBar, heightAtPaint - menuBarHeight);
    system(2);
    system(1);
    // Larger than the first time by menuBarHeight, as the last painted client area was that much
    // lower.
    EXPECT_EQ(scene.menuBarAdjust, (outer.bottom - outer.top) - heightWithBar);
}

// What the user does in the settings dialog once it is open.
std::function<void(HWND)> inDialog;

TEST_F(MainWindow, SettingsReloadLayOutAndRestartARunningTimerAfterEitherButton) {
    struct Case {
        const char* what;
        bool running;
        UINT button;
        const char* fileMeanwhile; // what another program writes while it is open
        int32_t interval;          // the interval afterwards
        bool fromMenuBar;          // "set(&S)" rather than the system menu's "設定(&S)"
    };
    const Case cases[] = {
        {"OK while running", true, IDOK, nullptr, 100, false},
        {"Cancel while running: the file's interval", true, IDCANCEL,
         "[GLYPHIX]\nTIMER=500\nOPTIONN=3\nOPTIONA3=7\n", 500, false},
        {"OK while stopped, from the menu bar", false, IDOK, nullptr, 100, true},
    };
    userSetDialogOpenedHook([](HWND dialog) { inDialog(dialog); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start("[GLYPHIX]\nTIMER=40\n");
        if (c.running) {
            command(2);
        }
        // Set to 0 so that a positive count afterwards shows that the reload filled this slot.
        scene.pointCount[3] = 0; // slots beyond the count keep what they held
        // Runs while the dialog is open, within the command sent below, and its button press ends
        // the dialog. It holds references to this turn's variables, so it must not be called after
        // the loop.
        inDialog = [&](HWND dialog) {
            // A third slot and a new interval, then the button.
            SendDlgItemMessageA(dialog, 1004, CB_SETCURSEL, 7, 0);
            // CB_SETCURSEL sends no notification by itself, so the one a user's choice would cause
            // is sent by hand.
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(1004, CBN_SELCHANGE), 0);
            SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 100),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, 1028)));
            // Written before the button, so that after Cancel the reload finds 500 rather than the
            // 40 from the start or the 100 set in the dialog.
            if (c.fileMeanwhile != nullptr) {
                writeIni(c.fileMeanwhile);
            }
            SendMessageA(dialog, WM_COMMAND, c.button, 0);
        };
        ValidateRect(window, nullptr);
        if (c.fromMenuBar) {
            command(1);
        } else {
            system(5);
        }
        EXPECT_EQ(settings.timerInterval, c.interval);
        EXPECT_EQ(settings.slotCount, 3);
        EXPECT_GT(scene.pointCount[3], 0); // the third slot's shape loaded and laid out
        EXPECT_TRUE(paintPending());
        if (c.running) {
            // The interval counts from the restart: after OK nothing is due at 99 and the tick
            // comes at 100. With the old interval of 40 it would already be due.
            EXPECT_FALSE(tickComes(c.interval - 1));
            EXPECT_TRUE(tickComes(1));
        } else {
            EXPECT_EQ(shellState.timerRunning, 0u);
            EXPECT_FALSE(tickComes(10000));
        }
        DestroyWindow(window);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        removeIni();
    }
    userSetDialogOpenedHook(nullptr);
}

TEST_F(MainWindow, DestructionSavesOptionsThenRectangleStopsTheTimerAndQuitsWithZero) {
    start("");
    command(2);
    SendMessageA(window, WM_COMMAND, 40004, 0); // exit
    EXPECT_FALSE(IsWindow(window));
    // No file existed at the start, so the order of the keys is the order in which the closing
    // window wrote them: four options, then the rectangle.
    EXPECT_EQ(keysOf("GLYPHIX"),
              (std::vector<std::string>{"VIEW", "BKMODE", "ZANZOU", "KAITEN", "SCREEN_T",
                                        "SCREEN_L", "SCREEN_H", "SCREEN_W"}));
    EXPECT_FALSE(tickComes(10000));
    MSG msg;
    // The look for a tick above removed nothing, so WM_QUIT is still there and comes first.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 0u);
}

} // namespace
