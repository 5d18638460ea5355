// Window device contexts draw onto a target bitmap with their origin shifted
// inside it, and copies from them read the target at that shift.
#include "memory_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// Pixel (x, y) holds 10 * y + x, so that every pixel tells where it came from.
void numberPixels(MemorySurface& surface, int width, int height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface.set(x, y, uint32_t(10 * y + x));
}

TEST(WindowContext, DrawsAtItsOriginInsideTheTarget) {
    MemorySurface screen(8, 6);
    HDC window = gdiCreateWindowDC(screen.bitmap(), 3, 2);
    ASSERT_NE(window, nullptr);
    MoveToEx(window, -3, 0, nullptr);
    LineTo(window, 2, 0); // client (-3..1, 0): screen (0..4, 2)
    MoveToEx(window, 1, 3, nullptr);
    LineTo(window, 1, 9); // clipped at the screen's bottom, not at any client size
    EXPECT_EQ(screen.picture(), "........\n"
                                "........\n"
                                "#####...\n"
                                "........\n"
                                "........\n"
                                "....#...\n");
    gdiDeleteWindowDC(window);
}

TEST(WindowContext, CopyFromItReadsTheTargetAtTheOrigin) {
    // The desktop snapshot is taken this way: a block of the screen copied
    // from a window context whose origin is the client's place on the screen.
    MemorySurface screen(6, 4);
    numberPixels(screen, 6, 4);
    HDC window = gdiCreateWindowDC(screen.bitmap(), 2, 1);
    MemorySurface snapshot(3, 3, 0xabcdef);
    ASSERT_TRUE(BitBlt(snapshot.dc(), 0, 0, 3, 3, window, 0, 0, SRCCOPY));
    uint32_t expected[3][3] = {{12, 13, 14}, {22, 23, 24}, {32, 33, 34}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(snapshot.at(x, y), expected[y][x]) << x << "," << y;
    gdiDeleteWindowDC(window);
}

// The snapshot, taken at a client origin inside the screen, still gives the
// screen's own pixels left of and above that origin to a copy that reaches
// there (a window partly beyond the screen's left or top edge); beyond the
// screen, and once anything else has drawn on the snapshot, the copy leaves
// what it cannot read as it was, as any copy from outside a bitmap does.
TEST(WindowContext, ASnapshotOfTheScreenReachesTheScreenAroundIt) {
    MemorySurface screen(6, 4);
    numberPixels(screen, 6, 4);
    HDC window = gdiCreateWindowDC(screen.bitmap(), 2, 1);
    MemorySurface snapshot(4, 3);
    ASSERT_TRUE(BitBlt(snapshot.dc(), 0, 0, 4, 3, window, 0, 0, SRCCOPY));
    gdiDeleteWindowDC(window);

    constexpr uint32_t kept = 0xabcdef;
    struct Case {
        const char* what;
        int sourceX, sourceY;
        uint32_t expected[2][4]; // the 4 x 2 block copied to (0, 0)
    };
    const Case cases[] = {
        {"inside, and right of it beyond the screen",
         1,
         1,
         {{23, 24, 25, kept}, {33, 34, 35, kept}}},
        {"left of the origin, on the screen and beyond it",
         -3,
         0,
         {{kept, 10, 11, 12}, {kept, 20, 21, 22}}},
        {"above the origin", 0, -1, {{2, 3, 4, 5}, {12, 13, 14, 15}}},
    };
    for (const Case& c : cases) {
        MemorySurface frame(4, 2, kept);
        ASSERT_TRUE(BitBlt(frame.dc(), 0, 0, 4, 2, snapshot.dc(), c.sourceX, c.sourceY, SRCCOPY));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(frame.at(x, y), c.expected[y][x]) << c.what << " at " << x << "," << y;
    }

    // Drawn on, the snapshot is a bitmap like any other.
    MoveToEx(snapshot.dc(), 3, 2, nullptr);
    LineTo(snapshot.dc(), 4, 2);
    MemorySurface frame(2, 1, kept);
    ASSERT_TRUE(BitBlt(frame.dc(), 0, 0, 2, 1, snapshot.dc(), -1, 0, SRCCOPY));
    EXPECT_EQ(frame.at(0, 0), kept);
    EXPECT_EQ(frame.at(1, 0), 12u);
}

TEST(WindowContext, TargetBitmapOutlivesItsDeletionWhileAContextDrawsOnIt) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP backBuffer = CreateCompatibleBitmap(dc, 4, 4);
    HDC window = gdiCreateWindowDC(backBuffer, 0, 0);
    EXPECT_TRUE(DeleteObject(backBuffer));
    POINT all[4] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_TRUE(Polygon(window, all, 4)); // no use of freed memory (checked by ASan)
    EXPECT_EQ(gdiCreateWindowDC(backBuffer, 0, 0), nullptr);
    gdiDeleteWindowDC(window);
    DeleteDC(dc);
}

// Memory handed in from elsewhere (a window system's shared memory) is the
// bitmap's own: drawn on, and given back once, when the last user lets go.
uint32_t providedPixels[4 * 3];
int releases = 0;
void releaseProvided(uint32_t* pixels) {
    EXPECT_EQ(pixels, providedPixels);
    ++releases;
}

TEST(BitmapOverProvidedMemory, IsDrawnOnAndGivenBackOnceWhenTheLastUserLetsGo) {
    releases = 0;
    std::fill(std::begin(providedPixels), std::end(providedPixels), 0xffffffu);
    const GdiPixelMemory memory{providedPixels, releaseProvided};
    HBITMAP bitmap = gdiCreateBitmapOver(memory, 4, 3);
    ASSERT_NE(bitmap, nullptr);
    HDC window = gdiCreateWindowDC(bitmap, 0, 0);
    MoveToEx(window, 0, 1, nullptr);
    LineTo(window, 4, 1);
    EXPECT_EQ(providedPixels[3], 0xffffffu);
    EXPECT_EQ(providedPixels[4], 0u); // row 1, drawn black
    EXPECT_EQ(providedPixels[7], 0u);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(releases, 0); // the context still draws on it
    POINT all[4] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    EXPECT_TRUE(Polygon(window, all, 4));
    gdiDeleteWindowDC(window);
    EXPECT_EQ(releases, 1);

    // A size that no bitmap may have gives the memory back at once.
    struct Refused {
        int width, height;
    } refused[] = {{0, 3}, {4, -1}, {1 << 14, 1 << 14}};
    for (const Refused& size : refused) {
        releases = 0;
        EXPECT_EQ(gdiCreateBitmapOver(memory, size.width, size.height), nullptr);
        EXPECT_EQ(releases, 1) << size.width << "x" << size.height;
    }
}

TEST(BitmapPixels, SharesTheMemoryThatDrawingChanges) {
    MemorySurface s(3, 2, 0);
    GdiPixels pixels;
    ASSERT_TRUE(gdiBitmapPixels(s.bitmap(), &pixels));
    EXPECT_EQ(pixels.width, 3);
    EXPECT_EQ(pixels.height, 2);
    s.paintAll(RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(pixels.pixels[5], 0x123456u); // 0x00RRGGBB, rows packed
    EXPECT_FALSE(gdiBitmapPixels(nullptr, &pixels));
    EXPECT_EQ(pixels.pixels, nullptr);
}

} // namespace

namespace {

// A block copied within one bitmap reads every source pixel before it is
// overwritten, whichever way the block moves.
TEST(BlockCopy, OverlappingCopyWithinOneBitmapKeepsTheSource) {
    struct Shift {
        int dx, dy;
    } shifts[] = {{1, 1}, {-1, -1}, {2, 0}, {-2, 0}, {0, 1}, {0, -2}, {1, -1}, {-1, 2}};
    constexpr int w = 7, h = 5;
    for (Shift s : shifts) {
        MemorySurface bitmap(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                bitmap.set(x, y, uint32_t(100 * y + x));
        HDC window = gdiCreateWindowDC(bitmap.bitmap(), 0, 0);
        // From the memory context to a window context over the same bitmap:
        // the block (1, 1) .. (5, 3) moves by the shift.
        BitBlt(window, 1 + s.dx, 1 + s.dy, 5, 3, bitmap.dc(), 1, 1, SRCCOPY);
        gdiDeleteWindowDC(window);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sx = x - s.dx, sy = y - s.dy;
                bool moved = sx >= 1 && sx < 6 && sy >= 1 && sy < 4;
                uint32_t expected = moved ? uint32_t(100 * sy + sx) : uint32_t(100 * y + x);
                EXPECT_EQ(bitmap.at(x, y), expected)
                    << s.dx << "," << s.dy << " at " << x << "," << y;
            }
    }
}

} // namespace
