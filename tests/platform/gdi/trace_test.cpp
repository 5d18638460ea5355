// The drawing recorder: which lines each drawing call writes, and when.
#include "memory_surface.h"
#include "platform/gdi/trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Recorder : public ::testing::Test {
  protected:
    // The window context is made while the recorder listens, as a program's
    // would be, and deleted before it stops.
    void SetUp() override {
        gdiSetTraceSink(&collect, &lines);
        window = gdiCreateWindowDC(screen.bitmap(), 0, 0);
    }
    void TearDown() override {
        gdiDeleteWindowDC(window);
        gdiSetTraceSink(nullptr, nullptr);
    }

    static void collect(const char* line, void* context) {
        static_cast<std::vector<std::string>*>(context)->push_back(line);
    }

    static void polygonWith(HDC dc, COLORREF colour, std::vector<POINT> points) {
        HBRUSH brush = CreateSolidBrush(colour);
        HGDIOBJ old = SelectObject(dc, brush);
        Polygon(dc, points.data(), int(points.size()));
        SelectObject(dc, old);
        DeleteObject(brush);
    }

    std::vector<std::string> lines;
    MemorySurface screen{40, 30};
    HDC window = nullptr;
};

TEST_F(Recorder, WindowDrawingIsWrittenAtOnceEvenWhenItChangesNoPixel) {
    gdiTraceMark("paint");
    polygonWith(window, RGB(0x12, 0xab, 0x0f), {{0, 0}, {40, 0}, {40, 30}, {0, 30}});
    polygonWith(window, RGB(0, 0, 0), {{5, 5}, {5, 5}, {5, 5}, {5, 5}});
    MoveToEx(window, -100, 7, nullptr);
    LineTo(window, 9, -2000000000);
    LineTo(window, 9, -2000000000);
    EXPECT_EQ(lines, (std::vector<std::string>{"paint", "polygon 12ab0f 0 0 40 0 40 30 0 30",
                                               "polygon 000000 5 5 5 5 5 5 5 5",
                                               "line -100 7 9 -2000000000",
                                               "line 9 -2000000000 9 -2000000000"}));
}

TEST_F(Recorder, FrameDrawingIsHeldUntilTheWholeBitmapIsShown) {
    MemorySurface snapshot(40, 30);
    gdiTraceNameSource(snapshot.dc(), "snapshot");
    gdiTraceMark("tick 1");
    MemorySurface frame(12, 9);
    BitBlt(frame.dc(), 0, 0, 12, 9, snapshot.dc(), 7, 8, SRCCOPY);
    BitBlt(frame.dc(), 0, 0, 12, 9, window, 3, 4, SRCCOPY);
    POINT points[6] = {{1, 1}, {5, 1}, {5, 5}, {2, 2}, {3, 2}, {2, 3}};
    INT counts[2] = {4, 2};
    HRGN region = CreatePolyPolygonRgn(points, counts, 2, ALTERNATE);
    PaintRgn(frame.dc(), region);
    DeleteObject(region);
    EXPECT_EQ(lines, std::vector<std::string>{"tick 1"}); // nothing yet
    BitBlt(window, 3, 4, 12, 9, frame.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(lines, (std::vector<std::string>{"tick 1", "frame 12 9 3 4", "copy snapshot 7 8",
                                               "copy window 3 4",
                                               "region ffffff 2 4 2 1 1 5 1 5 5 2 2 3 2 2 3"}));
}

TEST_F(Recorder, PartlyShownOrNeverShownBitmapsWriteNoFrame) {
    {
        MemorySurface frame(12, 9);
        polygonWith(frame.dc(), RGB(0, 0, 0), {{0, 0}, {12, 0}, {12, 9}});
        BitBlt(window, 0, 0, 11, 9, frame.dc(), 0, 0, SRCCOPY);
        BitBlt(window, 0, 0, 12, 9, frame.dc(), 1, 0, SRCCOPY);
    }
    MemorySurface neverShown(5, 5);
    polygonWith(neverShown.dc(), RGB(0, 0, 0), {{0, 0}, {5, 0}, {5, 5}});
    EXPECT_EQ(lines, (std::vector<std::string>{"copy memory 0 0", "copy memory 1 0"}));
}

// A frame whose bitmap could not be made keeps the context's shared 1 x 1
// bitmap. Its drawing is still listed, after the frame line that the copy of
// the frame as it was asked for writes, and the copy, clipped to the source,
// changes the one window pixel at (X, Y). Each context keeps its own lines
// on the shared bitmap, and a context deleted unshown takes them with it.
TEST_F(Recorder, FrameWithoutItsBitmapStillListsItsDrawing) {
    HDC unshown = CreateCompatibleDC(window);
    polygonWith(unshown, RGB(1, 2, 3), {{0, 0}, {9, 0}, {9, 9}});
    DeleteDC(unshown);

    HDC frame = CreateCompatibleDC(window);
    HDC other = CreateCompatibleDC(window);
    EXPECT_EQ(SelectObject(frame, CreateCompatibleBitmap(window, 1 << 17, 1025)), nullptr);
    polygonWith(other, RGB(0, 0, 0), {{0, 0}, {5, 0}, {5, 5}});
    // Without a border, the fill is what lands in the one pixel.
    SelectObject(frame, GetStockObject(NULL_PEN));
    polygonWith(frame, RGB(0xaa, 0xbb, 0xcc), {{0, 0}, {300000, 0}, {300000, 900}, {0, 900}});
    MoveToEx(frame, 2, 3, nullptr);
    LineTo(frame, 200000, 700);
    EXPECT_TRUE(lines.empty());
    screen.set(7, 8, 0x123456);
    BitBlt(window, 6, 8, 300000, 900, frame, 0, 0, SRCCOPY);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "frame 300000 900 6 8",
                         "polygon aabbcc 0 0 300000 0 300000 900 0 900",
                         "line 2 3 200000 700",
                     }));
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            EXPECT_EQ(screen.at(x, y), x == 6 && y == 8   ? 0xaabbccu
                                       : x == 7 && y == 8 ? 0x123456u
                                                          : 0xffffffu)
                << x << ", " << y;
    DeleteDC(frame);
    DeleteDC(other);
}

TEST_F(Recorder, SwitchedOffWritesNothing) {
    gdiSetTraceSink(nullptr, nullptr);
    gdiTraceMark("paint");
    polygonWith(window, RGB(0, 0, 0), {{0, 0}, {4, 0}, {4, 4}});
    EXPECT_TRUE(lines.empty());
}

} // namespace
