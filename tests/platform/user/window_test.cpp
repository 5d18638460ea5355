// Window records: creation and destruction, rectangles, messages, the back
// buffer and the screen behind hidden windows, the pending paint.
#include "platform/gdi/surface.h"
#include "platform/user/screen.h"
#include "platform/user/window_metrics.h"
#include "platform/user/window_surface.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// One message as the procedure got it. For WM_WINDOWPOSCHANGING and WM_GETMINMAXINFO lParam is a
// pointer that is good only while the message is handled, so it must not be followed from this
// record later.
struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Global because the window procedure is a plain function without access to the fixture. SetUp
// empties it, which also drops what TearDown's destructions added.
std::vector<Received> received;
// What the test's procedure does beyond recording; default handling otherwise.
std::function<LRESULT(HWND, UINT, WPARAM, LPARAM, bool*)> reaction;

// Records first and reacts afterwards, so a message sent from inside a reaction stands behind the
// one that caused it. The reaction's result counts only when it sets handled; otherwise the
// default handling decides.
LRESULT CALLBACK recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    received.push_back({message, wParam, lParam});
    if (reaction) {
        bool handled = false;
        LRESULT result = reaction(window, message, wParam, lParam, &handled);
        if (handled) {
            return result;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

constexpr char className[] = "UserTestWindow";

// Registers the window class once for the whole suite and destroys each test's windows after it.
// Tests must therefore leave the class registered, or the ones after them could make no window.
class Window : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Zeroed, so the class has no background brush. The default handling of WM_ERASEBKGND then
        // erases nothing, which the paint test counts on.
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = recordingProc;
        windowClass.lpszClassName = className;
        ASSERT_NE(RegisterClassA(&windowClass), 0);
    }
    void SetUp() override {
        received.clear();
        reaction = nullptr;
    }
    void TearDown() override {
        // Cleared before the windows go, so that a test's reaction does not answer their
        // destruction messages.
        reaction = nullptr;
        for (HWND window : made) {
            // The list may hold a null from a refused creation or a handle the test destroyed
            // itself; the result is ignored for that reason.
            DestroyWindow(window);
        }
    }
    // Width and height are those of the whole window with its frame. The handle is kept even when
    // it is null, and callers check it where it matters.
    HWND make(DWORD style, int x, int y, int width, int height, HMENU menu = nullptr) {
        HWND window = CreateWindowExA(0, className, "test", style, x, y, width, height, nullptr,
                                      menu, nullptr, nullptr);
        made.push_back(window);
        return window;
    }
    std::vector<UINT> messages() const {
        std::vector<UINT> list;
        for (const Received& r : received) {
            list.push_back(r.message);
        }
        return list;
    }
    std::vector<HWND> made;
};

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

uint32_t pixelAt(HBITMAP bitmap, int x, int y) {
    GdiPixels pixels{};
    EXPECT_TRUE(gdiBitmapPixels(bitmap, &pixels));
    // Rows follow each other without padding: in a picture 4 wide, pixel (3, 2) is element 2 * 4 +
    // 3 = 11.
    return pixels.pixels[y * pixels.width + x];
}

// Reads pixel (x, y) of a device context by copying it into a 1x1 bitmap.
uint32_t readThrough(HDC dc, int x, int y) {
    // Copying with BitBlt shows what the context itself reads, which for a hidden window is the
    // screen and not the back buffer.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP one = CreateCompatibleBitmap(dc, 1, 1);
    HGDIOBJ old = SelectObject(memory, one);
    BitBlt(memory, 0, 0, 1, 1, dc, x, y, SRCCOPY);
    uint32_t value = pixelAt(one, 0, 0);
    // The bitmap has to leave the context before it is deleted, since GDI does not delete a
    // selected one.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(one);
    return value;
}

// Polygon also draws an outline with the context's pen, black by default. In an area of exactly
// this size the left and top outlines are visible, while the right and bottom ones fall just
// outside: after a 20 x 20 fill, pixel (19, 9) has the brush's colour and (0, 9) is black.
void fillWhole(HDC dc, int width, int height, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ old = SelectObject(dc, brush);
    POINT corners[4] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    Polygon(dc, corners, 4);
    SelectObject(dc, old);
    DeleteObject(brush);
}

TEST_F(Window, RectanglesFollowStyleAndLimits) {
    const int frameTop = frameThickness + captionHeight;
    struct Case {
        const char* what;
        DWORD style;
        bool menu;
        int x, y, width, height;
        RECT window;
        RECT client; // client rectangle in screen coordinates
    };
    // The cases differ only in whether a menu is given, so a made-up handle that is not null will
    // do.
    HMENU someMenu = reinterpret_cast<HMENU>(uintptr_t{0x1234});
    // A sizing frame takes 4 pixels on each side: 640 wide leaves a client from 4 to 636. A
    // caption without a sizing frame has a border of 1: the window from 5 to 6 would get a client
    // from 6 to 5, and its right edge is raised to 6 to make it empty. The huge case needs
    // position and size limited before they are added, as the sum would overflow an int.
    const Case cases[] = {
        {"pop-up: client is the whole window",
         WS_POPUP,
         false,
         10,
         20,
         300,
         200,
         {10, 20, 310, 220},
         {10, 20, 310, 220}},
        {"overlapped: frame and caption",
         WS_OVERLAPPEDWINDOW,
         false,
         0,
         0,
         640,
         480,
         {0, 0, 640, 480},
         {4, frameTop, 636, 476}},
        {"overlapped with a menu bar",
         WS_OVERLAPPEDWINDOW,
         true,
         0,
         0,
         640,
         480,
         {0, 0, 640, 480},
         {4, frameTop + menuBarHeight, 636, 476}},
        {"smaller than its frame: empty client",
         WS_POPUP | WS_CAPTION,
         false,
         5,
         5,
         1,
         1,
         {5, 5, 6, 6},
         {6, 6 + captionHeight, 6, 6 + captionHeight}},
        {"negative size becomes empty", WS_POPUP, false, 0, 0, -50, -1, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"huge size and position are limited",
         WS_POPUP,
         false,
         2147483647,
         -2147483647 - 1,
         2147483647,
         2147483647,
         {maxWindowPosition, minWindowPosition, maxWindowPosition + maxWindowExtent,
          minWindowPosition + maxWindowExtent},
         {maxWindowPosition, minWindowPosition, maxWindowPosition + maxWindowExtent,
          minWindowPosition + maxWindowExtent}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND window = make(c.style, c.x, c.y, c.width, c.height, c.menu ? someMenu : nullptr);
        ASSERT_NE(window, nullptr);
        RECT outer{};
        RECT client{};
        ASSERT_TRUE(GetWindowRect(window, &outer));
        ASSERT_TRUE(GetClientRect(window, &client));
        EXPECT_TRUE(sameRect(outer, c.window));
        // GetClientRect starts at (0, 0), so the screen coordinates are reduced to a size, 636 - 4
        // = 632 wide in the overlapped case.
        RECT expectedClient{0, 0, c.client.right - c.client.left, c.client.bottom - c.client.top};
        EXPECT_TRUE(sameRect(client, expectedClient));
        // The back buffer covers the client area (at least one pixel).
        GdiPixels buffer{};
        ASSERT_TRUE(gdiBitmapPixels(userWindowBackBuffer(window), &buffer));
        EXPECT_EQ(buffer.width, std::max<LONG>(1, expectedClient.right));
        EXPECT_EQ(buffer.height, std::max<LONG>(1, expectedClient.bottom));
    }
}

TEST_F(Window, CreationAndDestructionMessagesInOrder) {
    HWND window = make(WS_POPUP, 7, 9, 50, 40);
    ASSERT_NE(window, nullptr);
    // A pop-up without a sizing frame is not asked for its tracking sizes. An overlapped window
    // gets WM_GETMINMAXINFO first, which would shift the indices used below.
    EXPECT_EQ(messages(), (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));
    EXPECT_EQ(received[2].lParam, MAKELPARAM(50, 40));
    // WM_MOVE carries the client's origin, which for a frameless pop-up is the window's own
    // corner.
    EXPECT_EQ(received[3].lParam, MAKELPARAM(7, 9));

    received.clear();
    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_EQ(messages(), (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
    // The handle is stale from now on, also for a new window in the same record.
    HWND next = make(WS_POPUP, 0, 0, 10, 10);
    EXPECT_NE(next, window);
    RECT rect{};
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(GetWindowRect(window, &rect));
    EXPECT_EQ(GetDC(window), nullptr);
    // TearDown relies on this refusal, because the destroyed handle is still in its list.
    EXPECT_FALSE(DestroyWindow(window));
}

TEST_F(Window, RefusedCreationLeavesNoWindow) {
    // The -1 counts for WM_CREATE alone, where it refuses the window. The window exists by then,
    // so it still gets both destruction messages, but no WM_SIZE or WM_MOVE.
    reaction = [](HWND, UINT message, WPARAM, LPARAM, bool* handled) -> LRESULT {
        *handled = message == WM_CREATE;
        return -1;
    };
    EXPECT_EQ(make(WS_POPUP, 0, 0, 10, 10), nullptr);
    EXPECT_EQ(messages(), (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              nullptr, nullptr),
              nullptr);
}

TEST_F(Window, ClassNamesAreUniqueWithoutRegardToCase) {
    WNDCLASSA again{};
    again.lpfnWndProc = recordingProc;
    again.lpszClassName = "usertestWINDOW";
    EXPECT_EQ(RegisterClassA(&again), 0);
    // The name is changed along with the procedure, so that the missing procedure is the one
    // reason left for the refusal.
    again.lpfnWndProc = nullptr;
    again.lpszClassName = "AnotherClass";
    EXPECT_EQ(RegisterClassA(&again), 0);
    // A class with windows cannot go.
    HWND window = make(WS_POPUP, 0, 0, 10, 10);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(UnregisterClassA(className, nullptr));
}

TEST_F(Window, MoveWindowLetsTheProcedureChangeThePlacement) {
    HWND window = make(WS_POPUP, 0, 0, 100, 100);
    // WM_WINDOWPOSCHANGING comes before the move and points to the planned placement, which the
    // procedure may edit in place. Only the size is replaced here, so the requested position (30,
    // 40) stands.
    reaction = [](HWND, UINT message, WPARAM, LPARAM lParam, bool* handled) -> LRESULT {
        if (message == WM_WINDOWPOSCHANGING) {
            auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
            position->cx = 320;
            position->cy = 240;
            *handled = true;
        }
        return 0;
    };
    // Drops the creation messages, so that the indices below count from MoveWindow's first
    // message.
    received.clear();
    EXPECT_TRUE(MoveWindow(window, 30, 40, 999, 999, FALSE));
    EXPECT_EQ(messages(),
              (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}));
    EXPECT_EQ(received[2].lParam, MAKELPARAM(320, 240));
    EXPECT_EQ(received[3].lParam, MAKELPARAM(30, 40));
    RECT outer{};
    GetWindowRect(window, &outer);
    // The right edge is 30 + 320 and the bottom edge 40 + 240; nothing of the requested 999 is
    // left.
    EXPECT_TRUE(sameRect(outer, RECT{30, 40, 350, 280}));
}

// As in Windows: a window with a sizing frame, or any overlapped one, gets
// no smaller than its title bar with its buttons and no larger than the
// screen with its frame beyond the edges, whether it is made so or moved
// so; a pop-up without a sizing frame (a dialog) takes the size it is given.
TEST_F(Window, TopLevelWindowsStayWithinTheirTrackingSizes) {
    const int minWidth = GetSystemMetrics(SM_CXMINTRACK);
    const int minHeight = GetSystemMetrics(SM_CYMINTRACK);
    const int maxWidth = GetSystemMetrics(SM_CXMAXTRACK);
    const int maxHeight = GetSystemMetrics(SM_CYMAXTRACK);
    EXPECT_EQ(minWidth, 2 * frameThickness + 112);
    EXPECT_EQ(minHeight, 2 * frameThickness + captionHeight);
    EXPECT_EQ(maxWidth, GetSystemMetrics(SM_CXSCREEN) + 2 * frameThickness);
    EXPECT_EQ(maxHeight, GetSystemMetrics(SM_CYSCREEN) + 2 * frameThickness);
    struct Case {
        const char* what;
        DWORD style;
        int width, height;
        int expectedWidth, expectedHeight;
    };
    // Each dimension is limited by itself: 60 x 300 becomes minWidth x 300. The last two rows
    // differ in the sizing frame alone, which decides whether a pop-up is limited at all.
    const Case cases[] = {
        {"negative", WS_OVERLAPPEDWINDOW, -100, -50, minWidth, minHeight},
        {"empty", WS_OVERLAPPEDWINDOW, 0, 0, minWidth, minHeight},
        {"narrower than the title bar", WS_OVERLAPPEDWINDOW, 60, 300, minWidth, 300},
        {"far beyond the screen", WS_OVERLAPPEDWINDOW, 100000, 100000, maxWidth, maxHeight},
        {"within the limits", WS_OVERLAPPEDWINDOW, 300, 200, 300, 200},
        {"overlapped without a sizing frame", WS_OVERLAPPED | WS_CAPTION, 5, 5, minWidth,
         minHeight},
        {"pop-up with a sizing frame", WS_POPUP | WS_THICKFRAME, 5, 5, minWidth, minHeight},
        {"pop-up without one", WS_POPUP | WS_CAPTION, 5, 5, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RECT outer{};
        HWND made = make(c.style, 10, 20, c.width, c.height);
        ASSERT_TRUE(GetWindowRect(made, &outer));
        EXPECT_TRUE(sameRect(outer, RECT{10, 20, 10 + c.expectedWidth, 20 + c.expectedHeight}))
            << "made " << outer.right - outer.left << " x " << outer.bottom - outer.top;
        // Starts at a size within the limits, so the result shows what MoveWindow did and not what
        // creation had already corrected.
        HWND moved = make(c.style, 0, 0, 300, 200);
        ASSERT_TRUE(MoveWindow(moved, 10, 20, c.width, c.height, FALSE));
        ASSERT_TRUE(GetWindowRect(moved, &outer));
        EXPECT_TRUE(sameRect(outer, RECT{10, 20, 10 + c.expectedWidth, 20 + c.expectedHeight}))
            << "moved " << outer.right - outer.left << " x " << outer.bottom - outer.top;
    }
}

TEST_F(Window, AWindowMaySetItsOwnTrackingSizes) {
    // The limits are written into the structure the message points to. Handling the message keeps
    // the default from running afterwards.
    reaction = [](HWND, UINT message, WPARAM, LPARAM lParam, bool* handled) -> LRESULT {
        if (message == WM_GETMINMAXINFO) {
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            info->ptMinTrackSize = POINT{200, 150};
            info->ptMaxTrackSize = POINT{400, 300};
            *handled = true;
        }
        return 0;
    };
    HWND window = make(WS_OVERLAPPEDWINDOW, 0, 0, 50, 50);
    // The procedure hears of its limits before any other message.
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.front().message, static_cast<UINT>(WM_GETMINMAXINFO));
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_TRUE(sameRect(outer, RECT{0, 0, 200, 150}));
    // The upper limit comes from the same answer, so creation and moving both respect what the
    // procedure says.
    MoveWindow(window, 0, 0, 1000, 1000, FALSE);
    GetWindowRect(window, &outer);
    EXPECT_TRUE(sameRect(outer, RECT{0, 0, 400, 300}));
}

TEST_F(Window, HiddenWindowReadsTheScreenShownWindowItsBackBuffer) {
    // A screen whose pixel (x, y) is x + 1000 * y.
    const int width = 64, height = 48;
    // With x below 1000 every pixel has a value of its own, so a colour read back tells which
    // screen position it came from.
    std::vector<uint32_t> image(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image[y * width + x] = static_cast<uint32_t>(x + 1000 * y);
        }
    }
    ASSERT_TRUE(userSetScreen(width, height, image.data()));
    HDC memory = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(memory, HORZRES), width);
    EXPECT_EQ(GetDeviceCaps(memory, VERTRES), height);
    DeleteDC(memory);

    HWND window = make(WS_OVERLAPPEDWINDOW, 3, 2, 40, 40);
    // Nothing has been drawn yet, so the value read at (0, 0) must be the screen's own pixel under
    // the client's corner, in column 3 + 4 = 7.
    HDC hidden = GetDC(window);
    // Client origin of the hidden window on the screen.
    EXPECT_EQ(readThrough(hidden, 0, 0),
              3u + frameThickness + 1000u * (2 + frameThickness + captionHeight));
    ReleaseDC(window, hidden);

    ShowWindow(window, SW_SHOW);
    HDC shown = GetDC(window);
    fillWhole(shown, 32, 32, RGB(255, 0, 0));
    // A COLORREF keeps red in its lowest byte, a pixel in bits 16 to 23, so RGB(255, 0, 0) is
    // stored as 0x00ff0000.
    EXPECT_EQ(pixelAt(userWindowBackBuffer(window), 5, 5), 0x00ff0000u); // inside the black border
    EXPECT_EQ(readThrough(shown, 5, 5), 0x00ff0000u);
    EXPECT_EQ(pixelAt(userScreenBitmap(), 7, 25), image[25 * width + 7]); // screen untouched
    ReleaseDC(window, shown);
    // The screen is shared by the whole program, and a later test expects it at its default size.
    ASSERT_TRUE(userSetScreen(defaultScreenWidth, defaultScreenHeight, nullptr));
}

TEST_F(Window, ContextsStayUsableAcrossResizeAndAreCheckedOnRelease) {
    HWND window = make(WS_POPUP, 0, 0, 20, 20);
    ShowWindow(window, SW_SHOW);
    HDC dc = GetDC(window);
    fillWhole(dc, 20, 20, RGB(0, 0, 255));
    MoveWindow(window, 0, 0, 30, 10, FALSE);
    // The old buffer lives on under the held context; the new one kept the overlap.
    fillWhole(dc, 20, 20, RGB(0, 255, 0));
    GdiPixels buffer{};
    ASSERT_TRUE(gdiBitmapPixels(userWindowBackBuffer(window), &buffer));
    EXPECT_EQ(buffer.width, 30);
    EXPECT_EQ(buffer.height, 10);
    // The old 20 x 20 and the new 30 x 10 buffer share 20 x 10 pixels. Column 19 is the last one
    // carried over and still blue; column 20 is new and zero.
    EXPECT_EQ(buffer.pixels[9 * 30 + 19], 0x000000ffu);
    EXPECT_EQ(buffer.pixels[9 * 30 + 20], 0u);

    HWND other = make(WS_POPUP, 0, 0, 5, 5);
    EXPECT_EQ(ReleaseDC(other, dc), 0); // not this window's context
    EXPECT_EQ(ReleaseDC(window, dc), 1);
    EXPECT_EQ(ReleaseDC(window, dc), 0); // already released
    // Destroying a window releases what it still has handed out.
    HDC held = GetDC(window);
    ASSERT_NE(held, nullptr);
    DestroyWindow(window);
    EXPECT_EQ(ReleaseDC(window, held), 0);
}

TEST_F(Window, ShowingPaintsOnceAndBeginPaintValidates) {
    // BeginPaint sends WM_ERASEBKGND while WM_PAINT is being handled, which is why it comes last
    // in the list expected below. It also empties the update region; without it the second
    // UpdateWindow would paint again.
    reaction = [](HWND window, UINT message, WPARAM, LPARAM, bool* handled) -> LRESULT {
        if (message != WM_PAINT) {
            return 0;
        }
        *handled = true;
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        EXPECT_NE(dc, nullptr);
        EXPECT_TRUE(sameRect(paint.rcPaint, RECT{0, 0, 50, 30}));
        EXPECT_TRUE(paint.fErase); // the default handling erased nothing
        EndPaint(window, &paint);
        return 0;
    };
    HWND window = make(WS_POPUP, 0, 0, 50, 30);
    UpdateWindow(window); // hidden: nothing to paint
    received.clear();
    // The result tells whether the window was visible before, not whether showing it worked.
    EXPECT_FALSE(ShowWindow(window, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(window));
    UpdateWindow(window);
    UpdateWindow(window);
    EXPECT_EQ(messages(), (std::vector<UINT>{WM_SHOWWINDOW, WM_PAINT, WM_ERASEBKGND}));

    received.clear();
    RECT part{40, 20, 90, 90}; // clipped to the client area
    // This only marks the area, so the next reaction can still be set before UpdateWindow sends
    // WM_PAINT. With FALSE no erasing is asked for, hence no WM_ERASEBKGND and a false fErase.
    InvalidateRect(window, &part, FALSE);
    reaction = [](HWND window, UINT message, WPARAM, LPARAM, bool* handled) -> LRESULT {
        if (message == WM_PAINT) {
            *handled = true;
            PAINTSTRUCT paint;
            BeginPaint(window, &paint);
            // The client area is 50 x 30, so the right and bottom edges at 90 are cut to 50 and
            // 30.
            EXPECT_TRUE(sameRect(paint.rcPaint, RECT{40, 20, 50, 30}));
            EXPECT_FALSE(paint.fErase);
            EndPaint(window, &paint);
        }
        return 0;
    };
    UpdateWindow(window);
    EXPECT_EQ(messages(), (std::vector<UINT>{WM_PAINT}));
}

TEST_F(Window, CloseDestroysThroughTheDefaultHandling) {
    HWND window = make(WS_POPUP, 0, 0, 10, 10);
    // No reaction is set, so WM_CLOSE reaches DefWindowProcA, which destroys the window.
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(SendMessageA(window, WM_CLOSE, 0, 0), 0);
}

// A new picture of a screen of the same size takes the old one's place
// whole, a null picture included (black).
TEST(Screen, ANewPictureReplacesTheOldOneWhole) {
    const std::vector<uint32_t> first(12, 0x123456u);
    std::vector<uint32_t> second(12, 0x654321u);
    // Element 11 is pixel (3, 2), the last of the 4 x 3 picture. Checking it and the first one
    // shows that the copy covers both ends.
    second[11] = 0xabcdefu;
    ASSERT_TRUE(userSetScreen(4, 3, first.data()));
    ASSERT_TRUE(userSetScreen(4, 3, second.data()));
    EXPECT_EQ(pixelAt(userScreenBitmap(), 0, 0), 0x654321u);
    EXPECT_EQ(pixelAt(userScreenBitmap(), 3, 2), 0xabcdefu);
    ASSERT_TRUE(userSetScreen(4, 3, nullptr));
    EXPECT_EQ(pixelAt(userScreenBitmap(), 3, 2), 0u);
    ASSERT_TRUE(userSetScreen(defaultScreenWidth, defaultScreenHeight, nullptr));
}

// A picture handed over in memory of its own becomes the screen without a
// copy; a picture of the same size keeps the screen's bitmap (what was
// filled from it stays tied to it), another size makes a new one.
TEST(Screen, APictureInMemoryOfItsOwnBecomesTheScreen) {
    // The memory carries its own release function, which must match the new[] used here. The
    // number of pixels has to be width times height, 12 for 4 x 3.
    auto memoryOf = [](uint32_t value, int pixels) {
        auto* p = new uint32_t[size_t(pixels)];
        std::fill_n(p, pixels, value);
        return GdiPixelMemory{p, [](uint32_t* q) { delete[] q; }};
    };
    ASSERT_TRUE(userSetScreenMemory(4, 3, memoryOf(0x111111u, 12)));
    const HBITMAP first = userScreenBitmap();
    EXPECT_EQ(pixelAt(first, 3, 2), 0x111111u);
    ASSERT_TRUE(userSetScreenMemory(4, 3, memoryOf(0x222222u, 12)));
    // Same handle, new pixels: whoever holds the screen's bitmap sees the new picture without
    // asking for it again.
    EXPECT_EQ(userScreenBitmap(), first);
    EXPECT_EQ(pixelAt(first, 0, 0), 0x222222u);
    ASSERT_TRUE(userSetScreenMemory(2, 2, memoryOf(0x333333u, 4)));
    EXPECT_EQ(pixelAt(userScreenBitmap(), 1, 1), 0x333333u);
    EXPECT_FALSE(userSetScreenMemory(0, 2, memoryOf(0, 4)));
    ASSERT_TRUE(userSetScreen(defaultScreenWidth, defaultScreenHeight, nullptr));
}

TEST(Screen, RefusesSizesOutsideItsLimits) {
    const int sizes[][2] = {{0, 10}, {10, 0}, {-1, -1}, {maxScreenExtent + 1, 1}};
    for (const auto& size : sizes) {
        EXPECT_FALSE(userSetScreen(size[0], size[1], nullptr));
    }
    HDC memory = CreateCompatibleDC(nullptr);
    // A refused size must leave the screen as it was. This holds only while the tests that change
    // the screen put the default size back.
    EXPECT_EQ(GetDeviceCaps(memory, HORZRES), defaultScreenWidth);
    DeleteDC(memory);
}

} // namespace
