// A shown off-screen window of 200 x 150 client pixels at screen (30, 40),
// a named desktop snapshot, and the drawing recorder's lines of one tick and
// the client's pixels, for the frame tick's tests. Shapes and settings come from the layout
// fixture.
#pragma once

#include "../layout_test_fixture.h"
#include "../shown_window.h"

#include "platform/gdi/surface.h"
#include "platform/gdi/trace.h"
#include "platform/user/window_surface.h"
#include "platform/win32.h"
#include "viewer/render/frame_tick.h"
#include "viewer/render/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class FrameTickWindow : public ::testing::Test {
  protected:
    static constexpr int clientWidth = 200;
    static constexpr int clientHeight = 150;

    void SetUp() override {
        resetRenderer();
        scene.clientWidth = clientWidth;
        scene.clientHeight = clientHeight;
        scene.snapshotDC = shown_.snapshotDC();
        gdiTraceNameSource(scene.snapshotDC, "snapshot");
        settings.blackBackground = 1;
        settings.thickness = 3;
    }

    void TearDown() override {
        gdiSetTraceSink(nullptr, nullptr);
        gdiTraceNameSource(shown_.snapshotDC(), nullptr);
    }

    // Slots 1 to count hold the square with a hole, each in its own colour
    // code (1 red, 2 green, ...), laid out.
    void layOutSquares(int count) {
        settings.slotCount = count;
        settings.perSlotColours = 1;
        for (int s = 1; s <= count; ++s) {
            loadShape(s, squareWithHole());
            settings.slotColour[s] = s;
        }
        layoutScene();
    }

    std::vector<std::string> tick() {
        std::vector<std::string> lines;
        gdiSetTraceSink(&FrameTickWindow::collect, &lines);
        frameTick(shown_.window());
        gdiSetTraceSink(nullptr, nullptr);
        return lines;
    }

    HWND window() const { return shown_.window(); }

    // The client area's pixels as they stand, row by row.
    std::vector<uint32_t> clientPixels() const {
        GdiPixels buffer{};
        EXPECT_TRUE(gdiBitmapPixels(userWindowBackBuffer(window()), &buffer));
        std::vector<uint32_t> pixels;
        for (int y = 0; y < clientHeight && buffer.pixels != nullptr; ++y) {
            for (int x = 0; x < clientWidth; ++x) {
                pixels.push_back(buffer.pixels[y * buffer.width + x]);
            }
        }
        return pixels;
    }

    void paintClientWhite() const {
        HDC dc = GetDC(window());
        HGDIOBJ previous = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        const POINT corners[4] = {
            {0, 0}, {clientWidth, 0}, {clientWidth, clientHeight}, {0, clientHeight}};
        Polygon(dc, corners, 4);
        SelectObject(dc, previous);
        ReleaseDC(window(), dc);
    }

  private:
    static void collect(const char* line, void* context) {
        static_cast<std::vector<std::string>*>(context)->push_back(line);
    }

    ShownWindow shown_{30, 40, clientWidth, clientHeight};
};
