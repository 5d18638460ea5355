// What reaches the screen: a shown window's drawing is presented as the box
// it covered when its context is released; a hidden window's is not; system
// placements reach the procedure as WM_SIZE and WM_MOVE; a disabled window
// takes none of the user's input.
#include "platform/user/window_surface.h"
#include "platform/user/window_system.h"
#include "platform/win32.h"
#include "tests/platform/user/recording_presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<UINT> messages;

LRESULT CALLBACK presentingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    messages.push_back(message);
    return DefWindowProcA(window, message, wParam, lParam);
}

class Presenting : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        WNDCLASSA windowClass{};
        windowClass.style = CS_VREDRAW;
        windowClass.lpfnWndProc = presentingProc;
        windowClass.lpszClassName = "PresentingTestWindow";
        RegisterClassA(&windowClass);
    }
    void SetUp() override {
        window = CreateWindowExA(0, "PresentingTestWindow", "", WS_POPUP, 0, 0, 100, 80, nullptr,
                                 nullptr, nullptr, nullptr);
        messages.clear();
    }
    void TearDown() override { DestroyWindow(window); }
    void drawBox(int left, int top, int right, int bottom) {
        HDC dc = GetDC(window);
        POINT corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        Polygon(dc, corners, 4);
        ReleaseDC(window, dc);
    }
    RecordingPresenter presenter;
    HWND window = nullptr;
};

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(Presenting, OnlyTheDrawnBoxOfAShownWindowIsPresented) {
    drawBox(10, 10, 20, 20);
    EXPECT_TRUE(presenter.presented.empty()); // hidden: the context drew on the screen
    ShowWindow(window, SW_SHOW);
    drawBox(10, 20, 30, 25);
    drawBox(90, 70, 130, 130); // partly outside the client area
    HDC dc = GetDC(window);
    ReleaseDC(window, dc); // nothing drawn: nothing presented
    ASSERT_EQ(presenter.presented.size(), 2u);
    EXPECT_TRUE(sameRect(presenter.presented[0].area, RECT{10, 20, 31, 26}));
    EXPECT_TRUE(sameRect(presenter.presented[1].area, RECT{90, 70, 100, 80}));

    // A context held across waits is presented at each wait.
    presenter.presented.clear();
    HDC held = GetDC(window);
    HDC memory = CreateCompatibleDC(held);
    BitBlt(held, 5, 6, 7, 8, memory, 0, 0, SRCCOPY);
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    ASSERT_EQ(presenter.presented.size(), 1u);
    EXPECT_TRUE(sameRect(presenter.presented[0].area, RECT{5, 6, 12, 14}));
    DeleteDC(memory);
    ReleaseDC(window, held);
    EXPECT_EQ(presenter.presented.size(), 1u);
}

// Contexts that read the screen share one picture of it until the program
// next uses the window system for anything (a window shown, a wait); a
// picture that could not be had is asked for again.
TEST_F(Presenting, TheScreenIsReadOnceForContextsTakenOneAfterAnother) {
    presenter.screenReadable = true;
    auto takeAndRelease = [](HWND of) { ReleaseDC(of, GetDC(of)); };
    HDC hidden = GetDC(window);
    takeAndRelease(nullptr);
    ReleaseDC(window, hidden);
    takeAndRelease(nullptr);
    EXPECT_EQ(presenter.screenReads, 1);
    HWND other = CreateWindowExA(0, "PresentingTestWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr,
                                 nullptr, nullptr, nullptr);
    ShowWindow(other, SW_SHOW);
    takeAndRelease(nullptr);
    EXPECT_EQ(presenter.screenReads, 2);
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    takeAndRelease(window);
    EXPECT_EQ(presenter.screenReads, 3);
    DestroyWindow(other);

    presenter.screenReadable = false;
    takeAndRelease(nullptr);
    presenter.screenReadable = true;
    takeAndRelease(nullptr);
    takeAndRelease(nullptr);
    EXPECT_EQ(presenter.screenReads, 5);
}

TEST_F(Presenting, SystemPlacementsReachTheProcedure) {
    ShowWindow(window, SW_SHOW);
    ValidateRect(window, nullptr);
    messages.clear();
    // Moved by the user: WM_MOVE only, nothing to repaint.
    userSystemPlacedWindow(window, RECT{5, 5, 105, 85}, RECT{5, 5, 105, 85});
    EXPECT_EQ(messages, (std::vector<UINT>{WM_WINDOWPOSCHANGED, WM_MOVE}));
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    // Made taller: WM_SIZE, and the class redraws the whole window.
    messages.clear();
    userSystemPlacedWindow(window, RECT{5, 5, 105, 95}, RECT{5, 5, 105, 95});
    EXPECT_EQ(messages, (std::vector<UINT>{WM_WINDOWPOSCHANGED, WM_SIZE}));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EXPECT_TRUE(sameRect(paint.rcPaint, RECT{0, 0, 100, 90}));
    EndPaint(window, &paint);
    // The same place again is no change.
    messages.clear();
    userSystemPlacedWindow(window, RECT{5, 5, 105, 95}, RECT{5, 5, 105, 95});
    EXPECT_TRUE(messages.empty());
    // Uncovered by the window system: that part is painted again.
    userSystemExposed(window, RECT{0, 0, 10, 10});
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

// While a window is disabled (the owner of a running dialog) its close box,
// its keys and its context menu do nothing; enabled again, they work.
TEST_F(Presenting, ADisabledWindowTakesNoInputFromTheWindowSystem) {
    EnableWindow(window, FALSE);
    userSystemRequestsClose(window);
    userSystemKey(window, WM_SYSKEYDOWN, VK_F4, InputState{false, false, true, false});
    userSystemContextMenu(window, 10, 10, false);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, window, 0, 0, PM_REMOVE));
    EnableWindow(window, TRUE);
    userSystemRequestsClose(window);
    ASSERT_TRUE(PeekMessageA(&msg, window, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_SYSCOMMAND));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(SC_CLOSE));
}

// Memory that a presenter shares with its window system, handed out and
// given back.
std::vector<uint32_t*> sharedGiven;
std::vector<uint32_t*> sharedReleased;

bool giveShared(int width, int height, GdiPixelMemory* memory) {
    auto* pixels = new uint32_t[static_cast<size_t>(width) * height]();
    sharedGiven.push_back(pixels);
    *memory = GdiPixelMemory{pixels, [](uint32_t* given) {
                                 sharedReleased.push_back(given);
                                 delete[] given;
                             }};
    return true;
}

uint32_t* backBufferMemory(HWND window) {
    GdiPixels pixels{};
    gdiBitmapPixels(userWindowBackBuffer(window), &pixels);
    return pixels.pixels;
}

uint32_t backBufferPixel(HWND window, int x, int y) {
    GdiPixels pixels{};
    gdiBitmapPixels(userWindowBackBuffer(window), &pixels);
    return pixels.pixels[y * pixels.width + x];
}

// The back buffer lives in the presenter's memory where it offers some; a
// new size takes new memory with the pixels both sizes share, and every
// piece of memory goes back once. Without an offer the buffer is the layer's.
TEST_F(Presenting, BackBuffersLiveInThePresentersMemoryWhenItOffersSome) {
    sharedGiven.clear();
    sharedReleased.clear();
    presenter.onBackBufferMemory = giveShared;
    HWND shared = CreateWindowExA(0, "PresentingTestWindow", "", WS_POPUP, 0, 0, 40, 30, nullptr,
                                  nullptr, nullptr, nullptr);
    ASSERT_EQ(sharedGiven.size(), 1u);
    EXPECT_EQ(backBufferMemory(shared), sharedGiven[0]);
    ShowWindow(shared, SW_SHOW);
    HDC dc = GetDC(shared);
    POINT corners[4] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    Polygon(dc, corners, 4); // white inside its black border
    ReleaseDC(shared, dc);
    EXPECT_EQ(sharedGiven[0][15 * 40 + 15], 0xffffffu);

    userSystemPlacedWindow(shared, RECT{0, 0, 60, 50}, RECT{0, 0, 60, 50});
    ASSERT_EQ(sharedGiven.size(), 2u);
    EXPECT_EQ(backBufferMemory(shared), sharedGiven[1]);
    EXPECT_EQ(sharedReleased, std::vector<uint32_t*>{sharedGiven[0]});
    EXPECT_EQ(backBufferPixel(shared, 15, 15), 0xffffffu);

    presenter.onBackBufferMemory = nullptr;
    userSystemPlacedWindow(shared, RECT{0, 0, 30, 20}, RECT{0, 0, 30, 20});
    EXPECT_EQ(sharedGiven.size(), 2u);
    EXPECT_EQ(backBufferPixel(shared, 15, 15), 0xffffffu);
    EXPECT_EQ(sharedReleased, (std::vector<uint32_t*>{sharedGiven[0], sharedGiven[1]}));
    DestroyWindow(shared);
    EXPECT_EQ(sharedReleased.size(), 2u);
}

TEST_F(Presenting, ContextMenuOpensTheSystemMenuAndPostsTheChoiceAfterTheLoop) {
    HWND framed = CreateWindowExA(0, "PresentingTestWindow", "", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                                  100, nullptr, nullptr, nullptr, nullptr);
    HMENU system = GetSystemMenu(framed, FALSE);
    presenter.onPopup = [&](HWND owner, HMENU) {
        presenter.steps.push_back([owner, system] {
            userMenuPopupOpening(owner, system, 0, true);
            userMenuItemChosen(owner, SC_MINIMIZE, true);
        });
        presenter.steps.push_back([] { userMenuClosed(); });
    };
    messages.clear();
    userSystemContextMenu(framed, 50, 60, false);
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_CONTEXTMENU));
    DispatchMessageA(&msg);
    ASSERT_EQ(presenter.popups.size(), 1u);
    EXPECT_EQ(presenter.popups[0].menu, system);
    EXPECT_EQ(presenter.popups[0].x, 50);
    EXPECT_EQ(presenter.popups[0].y, 60);
    EXPECT_TRUE(presenter.popups[0].systemMenu);
    // The choice waits until the menu has closed.
    std::vector<UINT> order = messages;
    auto initPopup = std::find(order.begin(), order.end(), static_cast<UINT>(WM_INITMENUPOPUP));
    EXPECT_NE(initPopup, order.end());
    EXPECT_EQ(std::find(order.begin(), order.end(), static_cast<UINT>(WM_SYSCOMMAND)), order.end());
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_SYSCOMMAND));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(SC_MINIMIZE));

    // The keyboard's context menu opens at the client area's top left.
    userSystemContextMenu(framed, 0, 0, true);
    presenter.onPopup = [&](HWND, HMENU) { presenter.steps.push_back([] { userMenuClosed(); }); };
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    DispatchMessageA(&msg);
    ASSERT_EQ(presenter.popups.size(), 2u);
    RECT client{};
    GetClientRect(framed, &client);
    RECT outer{};
    GetWindowRect(framed, &outer);
    EXPECT_GT(presenter.popups[1].y, outer.top);
    EXPECT_GE(presenter.popups[1].x, outer.left);
    DestroyWindow(framed);
}

} // namespace

namespace {

// A child of the program's own class (a screensaver's preview in the window
// it was given) draws itself: its own back buffer, its drawing presented as
// its own, its place on the screen within its parent's, and what the window
// system uncovers of the parent to be painted by it too. A control draws
// nothing of its own.
TEST_F(Presenting, AChildOfTheProgramsClassDrawsItself) {
    MoveWindow(window, 200, 100, 100, 80, FALSE);
    ShowWindow(window, SW_SHOW);
    HWND child = CreateWindowExA(0, "PresentingTestWindow", "", WS_CHILD | WS_VISIBLE, 30, 20, 50,
                                 40, window, nullptr, nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    HBITMAP childBuffer = userWindowBackBuffer(child);
    EXPECT_NE(childBuffer, nullptr);
    EXPECT_NE(childBuffer, userWindowBackBuffer(window));
    POINT origin{0, 0};
    ClientToScreen(child, &origin);
    EXPECT_EQ(origin.x, 230);
    EXPECT_EQ(origin.y, 120);

    presenter.presented.clear();
    HDC dc = GetDC(child);
    POINT corners[4] = {{1, 2}, {5, 2}, {5, 6}, {1, 6}};
    Polygon(dc, corners, 4);
    ReleaseDC(child, dc);
    ASSERT_EQ(presenter.presented.size(), 1u);
    EXPECT_EQ(presenter.presented[0].window, child);
    EXPECT_TRUE(sameRect(presenter.presented[0].area, RECT{1, 2, 6, 7}));

    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
    }
    userSystemExposed(window, RECT{0, 0, 40, 30}); // the child's top left corner
    EXPECT_TRUE(PeekMessageA(&msg, child, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    PAINTSTRUCT paint;
    BeginPaint(child, &paint);
    EXPECT_TRUE(sameRect(paint.rcPaint, RECT{0, 0, 10, 10}));
    EndPaint(child, &paint);

    HWND control = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, window,
                                   nullptr, nullptr, nullptr);
    EXPECT_EQ(GetDC(control), nullptr);
    EXPECT_EQ(userWindowBackBuffer(control), nullptr);
    DestroyWindow(child);
    DestroyWindow(control);
}

} // namespace
