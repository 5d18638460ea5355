// The main window's creation and paint steps on a headless window: the
// snapshot's alignment with the screen, the move to the saved rectangle, the
// background of the paint and the drawing it records.
#include "viewer/shell/window_steps.h"

#include "platform/gdi/surface.h"
#include "platform/gdi/trace.h"
#include "platform/user/screen.h"
#include "platform/user/window_metrics.h"
#include "platform/user/window_surface.h"
#include "tests/viewer/ini_fixture.h"
#include "viewer/render/scene.h"

#include <string>
#include <vector>

namespace {

void recordLine(const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

constexpr int screenWidth = 400;
constexpr int screenHeight = 300;

// Screen pixel (x, y) holds x + 1000 * y, so every pixel tells where it came from.
uint32_t screenPixel(int x, int y) {
    return static_cast<uint32_t>(x + 1000 * y);
}

uint32_t pixelOf(HBITMAP bitmap, int x, int y) {
    GdiPixels pixels{};
    if (!gdiBitmapPixels(bitmap, &pixels) || x >= pixels.width || y >= pixels.height) {
        return 0xffffffffu;
    }
    return pixels.pixels[y * pixels.width + x];
}

class WindowSteps : public IniFileTest {
  protected:
    static void SetUpTestSuite() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = mainWindowStepsProc;
        windowClass.lpszClassName = "GLYPHIX";
        RegisterClassA(&windowClass);
    }
    void SetUp() override {
        IniFileTest::SetUp();
        std::vector<uint32_t> image(screenWidth * screenHeight);
        for (int y = 0; y < screenHeight; ++y) {
            for (int x = 0; x < screenWidth; ++x) {
                image[y * screenWidth + x] = screenPixel(x, y);
            }
        }
        ASSERT_TRUE(userSetScreen(screenWidth, screenHeight, image.data()));
    }
    void TearDown() override {
        gdiSetTraceSink(nullptr, nullptr);
        if (window != nullptr) {
            DestroyWindow(window);
        }
        userSetScreen(defaultScreenWidth, defaultScreenHeight, nullptr);
        IniFileTest::TearDown();
    }
    // The viewer's own creation: an overlapped window at (0, 0), 640 by 480.
    void create() {
        window = CreateWindowExA(0, "GLYPHIX", "GLYPHIX<Win32>", WS_OVERLAPPEDWINDOW, 0, 0, 640,
                                 480, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
    }
    HWND window = nullptr;
};

const char savedRect[] = "[GLYPHIX]\nSCREEN_L=30\nSCREEN_T=20\nSCREEN_W=200\nSCREEN_H=100\n";
constexpr int clientTop = frameThickness + captionHeight;

TEST_F(WindowSteps, CreationSnapshotsTheScreenAndMovesToTheSavedRectangle) {
    writeIni(savedRect);
    create();
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, 30);
    EXPECT_EQ(outer.top, 20);
    EXPECT_EQ(outer.right, 230);
    EXPECT_EQ(outer.bottom, 120);
    EXPECT_EQ(scene.clientWidth, 200 - 2 * frameThickness);
    EXPECT_EQ(scene.clientHeight, 100 - clientTop - frameThickness);
    EXPECT_TRUE(startupLoadDone);
    // Snapshot pixel (0, 0) is the screen pixel at the client origin of the
    // window at its creation place; the snapshot is as large as the screen.
    EXPECT_EQ(pixelOf(scene.snapshotBitmap, 0, 0), screenPixel(frameThickness, clientTop));
    EXPECT_EQ(pixelOf(scene.snapshotBitmap, 10, 7),
              screenPixel(10 + frameThickness, 7 + clientTop));
    GdiPixels snapshot{};
    ASSERT_TRUE(gdiBitmapPixels(scene.snapshotBitmap, &snapshot));
    EXPECT_EQ(snapshot.width, screenWidth);
    EXPECT_EQ(snapshot.height, screenHeight);
}

TEST_F(WindowSteps, PaintShowsTheDesktopBehindTheClientArea) {
    writeIni(std::string(savedRect) + "BKMODE=0\n");
    create();
    std::vector<std::string> lines;
    gdiSetTraceSink(recordLine, &lines);
    gdiTraceNameSource(scene.snapshotDC, "snapshot");
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    EXPECT_EQ(lines, (std::vector<std::string>{"copy snapshot 30 20"}));
    // The client pixel (x, y) shows the screen at the client's place on it.
    HBITMAP buffer = userWindowBackBuffer(window);
    const int points[][2] = {{0, 0}, {5, 9}, {191, 72}};
    for (const auto& p : points) {
        EXPECT_EQ(pixelOf(buffer, p[0], p[1]),
                  screenPixel(p[0] + 30 + frameThickness, p[1] + 20 + clientTop));
    }
    EXPECT_EQ(settings.windowLeft, 30);
    EXPECT_EQ(settings.windowWidth, 200);
}

TEST_F(WindowSteps, PaintFillsTheClientBlackByDefault) {
    create();
    std::vector<std::string> lines;
    gdiSetTraceSink(recordLine, &lines);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    // The test's screen is 400 by 300: the window is no larger than the
    // screen with its frame beyond the edges, 408 by 308.
    EXPECT_EQ(lines, (std::vector<std::string>{"polygon 000000 0 0 400 0 400 281 0 281"}));
    EXPECT_EQ(pixelOf(userWindowBackBuffer(window), 100, 100), 0u);
    EXPECT_EQ(scene.clientWidth, 400);
    EXPECT_EQ(scene.clientHeight, 281);
}

} // namespace
