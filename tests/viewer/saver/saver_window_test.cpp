// The screensaver's window at the message level, without a window system:
// its preview in a window the test makes and its window over the whole
// screen, the messages that end them, what they show, and the file they
// never write.
#include "viewer/saver/saver_window.h"

#include "platform/gdi/surface.h"
#include "platform/kernel/clock.h"
#include "platform/user/screen.h"
#include "platform/user/window_surface.h"
#include "tests/viewer/ini_fixture.h"
#include "viewer/shell/shell_state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr char hostClass[] = "SAVERTESTHOST";

// The desktop before the screensaver: a different colour at every pixel.
uint32_t desktopPixel(int x, int y) {
    return static_cast<uint32_t>((x * 7 + y * 13) & 0xff) << 8 | static_cast<uint32_t>(y & 0xff);
}

class SaverWindow : public IniFileTest {
  protected:
    void SetUp() override {
        IniFileTest::SetUp();
        setTickCount(5000);
        resetShellState();
        shellState.instance = GetModuleHandleA(nullptr);
        registerSaverWindowClass();
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.lpszClassName = hostClass;
        RegisterClassA(&windowClass);
    }
    void TearDown() override {
        for (HWND window : {saver, host}) {
            if (IsWindow(window)) {
                DestroyWindow(window);
            }
        }
        drain();
        userSetScreen(defaultScreenWidth, defaultScreenHeight, nullptr);
        useSystemTickCount();
        IniFileTest::TearDown();
    }

    // Dispatches what is queued and due now; true when the loop was asked
    // to end.
    bool drain() {
        MSG msg;
        bool quit = false;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quit = true;
                continue;
            }
            DispatchMessageA(&msg);
        }
        return quit;
    }
    bool ticks(int count) {
        bool quit = false;
        for (int i = 0; i < count; ++i) {
            setTickCount(GetTickCount() + 1000);
            quit = drain() || quit;
        }
        return quit;
    }
    void makeHost(int x, int y, int width, int height) {
        host = CreateWindowExA(0, hostClass, "", WS_POPUP, x, y, width, height, nullptr, nullptr,
                               nullptr, nullptr);
        ASSERT_NE(host, nullptr);
        ShowWindow(host, SW_SHOW);
    }
    std::vector<uint32_t> pixelsOf(HWND window) const {
        GdiPixels pixels{};
        if (!gdiBitmapPixels(userWindowBackBuffer(window), &pixels)) {
            return {};
        }
        return std::vector<uint32_t>(
            pixels.pixels, pixels.pixels + static_cast<size_t>(pixels.width) * pixels.height);
    }

    HWND host = nullptr;
    HWND saver = nullptr;
};

// The settings of a user who changed the background and the tilt in the
// viewer; a screensaver must leave them as they are.
const char* const userFile = "[GLYPHIX]\r\nVIEW=4\r\nBKMODE=1\r\nSCREEN_L=7\r\nTIMER=40\r\n";

TEST_F(SaverWindow, PreviewFillsTheGivenWindowRunsAndEndsWithItWritingNothing) {
    writeIni(userFile);
    makeHost(300, 200, 320, 240);
    saver = createSaverPreviewWindow(host);
    ASSERT_NE(saver, nullptr);
    EXPECT_EQ(GetParent(saver), host);
    RECT client{};
    GetClientRect(saver, &client);
    EXPECT_EQ(client.right, 320);
    EXPECT_EQ(client.bottom, 240);

    // Running from the first frame: the first paint, then ticks that change
    // the picture without anybody starting them.
    EXPECT_FALSE(drain());
    const std::vector<uint32_t> first = pixelsOf(saver);
    EXPECT_FALSE(ticks(3));
    EXPECT_NE(pixelsOf(saver), first);

    DestroyWindow(host);
    EXPECT_FALSE(IsWindow(saver));
    EXPECT_TRUE(drain()) << "the screensaver's loop goes on without its window";
    EXPECT_EQ(readIni(), userFile);
}

// The paint and the frames take the desktop from the snapshot at the
// window's place on the screen: the snapshot must be the screen from its own
// origin, whatever place the screensaver's window was made at.
TEST_F(SaverWindow, DesktopBehindThePreviewIsTheScreenAtItsPlace) {
    writeIni("[GLYPHIX]\r\nBKMODE=0\r\n");
    const int width = 800, height = 600;
    std::vector<uint32_t> desktop(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            desktop[static_cast<size_t>(y) * width + x] = desktopPixel(x, y);
        }
    }
    ASSERT_TRUE(userSetScreen(width, height, desktop.data()));
    makeHost(130, 90, 200, 150);
    saver = createSaverPreviewWindow(host);
    ASSERT_NE(saver, nullptr);
    drain();
    const std::vector<uint32_t> shown = pixelsOf(saver);
    ASSERT_EQ(shown.size(), 200u * 150u);
    // The corners lie clear of the characters at the centre.
    for (const POINT p : {POINT{0, 0}, POINT{199, 0}, POINT{0, 149}, POINT{199, 149}}) {
        EXPECT_EQ(shown[static_cast<size_t>(p.y) * 200 + p.x], desktopPixel(130 + p.x, 90 + p.y))
            << p.x << "," << p.y;
    }
}

struct InputCase {
    const char* name;
    std::vector<std::pair<UINT, LPARAM>> messages;
    bool ends;
};

TEST_F(SaverWindow, ScreenCoversTheScreenAndEndsOnInputWritingNothing) {
    const InputCase cases[] = {
        {"a key", {{WM_KEYDOWN, 0}}, true},
        {"a system key", {{WM_SYSKEYDOWN, 0}}, true},
        {"a click", {{WM_LBUTTONDOWN, MAKELPARAM(5, 5)}}, true},
        {"a right click", {{WM_RBUTTONDOWN, MAKELPARAM(5, 5)}}, true},
        {"the mouse where it rests", {{WM_MOUSEMOVE, MAKELPARAM(400, 300)}}, false},
        {"a nudge",
         {{WM_MOUSEMOVE, MAKELPARAM(400, 300)}, {WM_MOUSEMOVE, MAKELPARAM(403, 296)}},
         false},
        {"a move",
         {{WM_MOUSEMOVE, MAKELPARAM(400, 300)}, {WM_MOUSEMOVE, MAKELPARAM(400, 320)}},
         true},
        {"another program active", {{WM_ACTIVATEAPP, 0}}, true},
    };
    writeIni(userFile);
    for (const InputCase& c : cases) {
        startupLoadDone = false;
        saver = createSaverScreenWindow();
        ASSERT_NE(saver, nullptr) << c.name;
        RECT rect{};
        GetWindowRect(saver, &rect);
        EXPECT_EQ(rect.left, 0) << c.name;
        EXPECT_EQ(rect.top, 0) << c.name;
        EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXSCREEN)) << c.name;
        EXPECT_EQ(rect.bottom, GetSystemMetrics(SM_CYSCREEN)) << c.name;
        EXPECT_TRUE(IsWindowVisible(saver)) << c.name;
        drain();
        for (const auto& [message, lParam] : c.messages) {
            SendMessageA(saver, message, message == WM_ACTIVATEAPP ? FALSE : 0, lParam);
        }
        const bool quit = drain();
        EXPECT_EQ(quit, c.ends) << c.name;
        EXPECT_EQ(IsWindow(saver) == FALSE, c.ends) << c.name;
        if (IsWindow(saver)) {
            DestroyWindow(saver);
            drain();
        }
        EXPECT_EQ(readIni(), userFile) << c.name;
    }
}

} // namespace
