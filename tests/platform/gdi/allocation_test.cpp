// The frame tick's drawing must not use the heap: only a bitmap's pixel
// memory is allocated (regions allocate when created, before this is
// counted); and what a frame takes, it gives back. Counts every operator new
// and delete of this test program.
#include "memory_surface.h"
#include "platform/gdi/trace.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
std::atomic<long> releases{0};
} // namespace

void* operator new(size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    releases += p != nullptr;
    std::free(p);
}
void operator delete[](void* p) noexcept {
    releases += p != nullptr;
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    releases += p != nullptr;
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    releases += p != nullptr;
    std::free(p);
}

namespace {

// The largest shape the renderer draws: 45 outline points in 13 contours,
// each closed by a repeated first point, 58 points in all.
struct LargestCap {
    POINT points[58];
    INT counts[13];
    LargestCap() {
        int at = 0;
        for (int c = 0; c < 13; ++c) {
            int n = c < 6 ? 4 : 3; // 6 * 4 + 7 * 3 = 45 outline points
            counts[c] = n + 1;
            for (int k = 0; k <= n; ++k) {
                int corner = k % n;
                points[at++] = POINT{5 + 30 * c + 12 * (corner & 1), 4 + 9 * corner};
            }
        }
    }
};

// The working memory the surface rasterises a frame's recorded drawing with
// is kept from one frame to the next (grown to the largest frame so far), so
// from the second frame of a size on only the frame's pixels are allocated.
void drawFrame(HDC window, const LargestCap& cap, HRGN region) {
    HBITMAP frame = CreateCompatibleBitmap(window, 420, 60);
    HDC memory = CreateCompatibleDC(window);
    HGDIOBJ oldBitmap = SelectObject(memory, frame);
    HBRUSH brush = CreateSolidBrush(RGB(10, 20, 200));
    HGDIOBJ oldBrush = SelectObject(memory, brush);
    SetPolyFillMode(memory, WINDING);
    POINT face[4] = {{0, 0}, {420, 0}, {420, 60}, {0, 60}};
    Polygon(memory, face, 4);
    Polygon(memory, cap.points, 58);
    PaintRgn(memory, region);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    HGDIOBJ oldPen = SelectObject(memory, pen);
    MoveToEx(memory, cap.points[0].x, cap.points[0].y, nullptr);
    for (const POINT& p : cap.points)
        LineTo(memory, p.x, p.y);
    BitBlt(window, 0, 0, 420, 60, memory, 0, 0, SRCCOPY);
    SelectObject(memory, oldPen);
    DeleteObject(pen);
    SelectObject(memory, oldBrush);
    DeleteObject(brush);
    SelectObject(memory, oldBitmap);
    DeleteDC(memory);
    DeleteObject(frame);
}

TEST(Allocation, FrameDrawingAllocatesOnlyTheBitmapPixels) {
    LargestCap cap;
    HRGN region = CreatePolyPolygonRgn(cap.points, cap.counts, 13, ALTERNATE);
    ASSERT_NE(region, nullptr);
    HDC window = CreateCompatibleDC(nullptr);
    drawFrame(window, cap, region);

    long before = allocations;
    drawFrame(window, cap, region);
    EXPECT_EQ(allocations - before, 1);

    DeleteDC(window);
    DeleteObject(region);
}

void ignoreLine(const char*, void*) {}

long liveAllocations() {
    return allocations - releases;
}

// A recorded frame holds its drawing's lines until it is shown (with its
// bitmap, or with its context when the bitmap could not be made and the
// context draws on the shared 1 x 1 bitmap); once the frame is given up
// their memory must be free again, whichever records the next frame takes.
TEST(Allocation, RecordedFramesGiveBackTheMemoryOfTheirLines) {
    gdiSetTraceSink(ignoreLine, nullptr);
    HBITMAP client = CreateCompatibleBitmap(nullptr, 64, 48);
    HDC window = gdiCreateWindowDC(client, 0, 0);
    for (bool refusedBitmap : {false, true}) {
        auto drawOneFrame = [&] {
            HBITMAP frame = refusedBitmap ? nullptr : CreateCompatibleBitmap(window, 40, 30);
            HDC memory = CreateCompatibleDC(window);
            HGDIOBJ old = SelectObject(memory, frame);
            POINT face[4] = {{0, 0}, {40, 0}, {40, 30}, {0, 30}};
            for (int i = 0; i < 50; ++i)
                Polygon(memory, face, 4);
            BitBlt(window, 3, 4, 40, 30, memory, 0, 0, SRCCOPY);
            SelectObject(memory, old);
            DeleteDC(memory);
            DeleteObject(frame);
        };
        drawOneFrame();
        long settled = liveAllocations();
        for (int i = 0; i < 200; ++i)
            drawOneFrame();
        EXPECT_EQ(liveAllocations(), settled) << (refusedBitmap ? "refused bitmap" : "own bitmap");
    }
    gdiDeleteWindowDC(window);
    DeleteObject(client);
    gdiSetTraceSink(nullptr, nullptr);
}

} // namespace
