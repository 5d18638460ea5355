// Handles, default objects, selection and deletion of GDI objects.
#include "memory_surface.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

// SelectObject returns what the context held before, so the first bitmap, brush and pen selected
// here each hand back a default to check.
TEST(FreshMemoryContext, HoldsOnePixelBitmapWhiteBrushAndBlackPen) {
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    GdiPixels original;
    ASSERT_TRUE(gdiBitmapPixels(static_cast<HBITMAP>(oldBitmap), &original));
    EXPECT_EQ(original.width, 1);
    EXPECT_EQ(original.height, 1);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(4, 5, 6));
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
    // Putting the default bitmap back leaves `bitmap` selected nowhere when it is deleted. The
    // brush and pen are still selected at this point, so they are deleted only after the context
    // is gone.
    EXPECT_EQ(SelectObject(dc, oldBitmap), bitmap);
    DeleteDC(dc);
    DeleteObject(bitmap);
    DeleteObject(brush);
    DeleteObject(pen);
}

TEST(FreshMemoryContext, DrawsWithWhiteFillAndBlackBorder) {
    MemorySurface s(6, 5, 0x123456);
    // The fill takes columns and rows 1 to 3; the border then runs along 1 and 4 on both axes,
    // over the fill's first row and column. What is left is a 4 x 4 black frame around 2 x 2
    // filled pixels.
    POINT square[4] = {{1, 1}, {4, 1}, {4, 4}, {1, 4}};
    ASSERT_TRUE(Polygon(s.dc(), square, 4));
    EXPECT_EQ(s.picture(0x123456), "......\n"
                                   ".####.\n"
                                   ".#oo#.\n"
                                   ".#oo#.\n"
                                   ".####.\n");
    // The picture shows 'o' for whatever is neither background nor black, so white needs a check
    // of its own.
    EXPECT_EQ(s.at(2, 2), 0xffffffu);
}

struct BitmapSize {
    int width, height;
};

// More than 2^27 pixels (512 MiB) are refused, whatever the sides.
TEST(CreateCompatibleBitmap, RefusesEmptyNegativeAndOversizedBitmaps) {
    HDC dc = CreateCompatibleDC(nullptr);
    // The signs must be checked before the product: INT_MIN x INT_MIN is positive in 64 bits and
    // wraps to 0 in 32. (1 << 27) + 1 is one pixel too many, and 2^17 x 1025 is 2^27 + 2^17, over
    // the limit although both sides are modest.
    const BitmapSize refused[] = {{0, 1},          {1, 0},        {0, 0},
                                  {-1, 5},         {5, -1},       {INT_MIN, INT_MIN},
                                  {INT_MAX, 1},    {1, INT_MAX},  {(1 << 27) + 1, 1},
                                  {1 << 17, 1025}, {40000, 40000}};
    for (BitmapSize size : refused)
        EXPECT_EQ(CreateCompatibleBitmap(dc, size.width, size.height), nullptr)
            << size.width << " x " << size.height;
    HBITMAP one = CreateCompatibleBitmap(dc, 1, 1);
    EXPECT_NE(one, nullptr);
    DeleteObject(one);
    DeleteDC(dc);
}

// A side longer than any screen is no reason to refuse: a frame 99991 x 90
// (9 M pixels) is made like any other, black to its last pixel.
TEST(CreateCompatibleBitmap, MakesLongSidesWithinThePixelLimit) {
    HDC dc = CreateCompatibleDC(nullptr);
    // 65537 is one more than 16 bits can count, tried as a width and as a height.
    for (BitmapSize size : {BitmapSize{65537, 1}, BitmapSize{1, 65537}, BitmapSize{99991, 90}}) {
        HBITMAP bitmap = CreateCompatibleBitmap(dc, size.width, size.height);
        GdiPixels pixels{};
        ASSERT_TRUE(gdiBitmapPixels(bitmap, &pixels)) << size.width << " x " << size.height;
        EXPECT_EQ(pixels.width, size.width);
        EXPECT_EQ(pixels.height, size.height);
        EXPECT_EQ(pixels.pixels[0], 0u);
        EXPECT_EQ(pixels.pixels[size_t(size.width) * size_t(size.height) - 1], 0u);
        DeleteObject(bitmap);
    }
    DeleteDC(dc);
}

// The limit counts pixels, not sides: 25 x 4 = 100 is still allowed, while 101 x 1 and 11 x 10 =
// 110 are refused.
TEST(CreateCompatibleBitmap, ALoweredPixelLimitRefusesLargerBitmapsUntilItIsRestored) {
    HDC dc = CreateCompatibleDC(nullptr);
    gdiSetBitmapPixelLimit(100);
    HBITMAP atLimit = CreateCompatibleBitmap(dc, 25, 4);
    EXPECT_NE(atLimit, nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(dc, 101, 1), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(dc, 11, 10), nullptr);
    // Zero brings the usual limit back. The limit is set without naming a context, so it would
    // outlast this test; the checks above are EXPECT rather than ASSERT, so a failure there still
    // reaches this line.
    gdiSetBitmapPixelLimit(0);
    HBITMAP restored = CreateCompatibleBitmap(dc, 1000, 1000);
    EXPECT_NE(restored, nullptr);
    DeleteObject(atLimit);
    DeleteObject(restored);
    DeleteDC(dc);
}

TEST(Handles, DeletedAndForeignHandlesAreRefused) {
    MemorySurface s(4, 4);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    ASSERT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(SelectObject(s.dc(), brush), nullptr);

    HRGN region = CreatePolyPolygonRgn(nullptr, nullptr, 0, ALTERNATE);
    HDC otherDc = CreateCompatibleDC(nullptr);
    ASSERT_TRUE(DeleteDC(otherDc));
    // Besides null and made-up values, the list holds the handle of a context that was real until
    // just now. Each must be refused by selecting, painting and deleting alike, without a crash.
    HGDIOBJ foreign[] = {
        nullptr, reinterpret_cast<HGDIOBJ>(uintptr_t(1)), reinterpret_cast<HGDIOBJ>(~uintptr_t(0)),
        reinterpret_cast<HGDIOBJ>(uintptr_t(0x123456789abcdef0)), static_cast<HGDIOBJ>(otherDc)};
    for (HGDIOBJ handle : foreign) {
        EXPECT_EQ(SelectObject(s.dc(), handle), nullptr) << handle;
        EXPECT_FALSE(PaintRgn(s.dc(), static_cast<HRGN>(handle))) << handle;
        EXPECT_FALSE(DeleteDC(static_cast<HDC>(handle))) << handle;
    }
    // Kinds are not interchangeable: a context is no object, a brush is no
    // region, a region is not selectable.
    EXPECT_EQ(SelectObject(s.dc(), static_cast<HGDIOBJ>(s.dc())), nullptr);
    EXPECT_FALSE(DeleteObject(static_cast<HGDIOBJ>(s.dc())));
    EXPECT_FALSE(PaintRgn(s.dc(), reinterpret_cast<HRGN>(GetStockObject(BLACK_BRUSH))));
    EXPECT_EQ(SelectObject(s.dc(), region), nullptr);
    EXPECT_FALSE(Polygon(otherDc, nullptr, 0));
    DeleteObject(region);
}

// A handle must stand for one object, not just for a slot: when the slot is given out again, the
// new handle has to differ from the old one, or the stale handle would reach a stranger's brush.
TEST(Handles, StaleHandleStaysRefusedAfterItsSlotIsReused) {
    MemorySurface s(4, 4);
    HBRUSH stale = CreateSolidBrush(RGB(255, 0, 0));
    DeleteObject(stale);
    // More create/delete rounds than there are object slots, so the stale
    // handle's slot has been given out again.
    for (int i = 0; i < 5000; ++i) {
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
        // Running out of slots would show here, as each round has to give its slot back.
        ASSERT_NE(brush, nullptr);
        ASSERT_NE(brush, stale);
        DeleteObject(brush);
    }
    EXPECT_EQ(SelectObject(s.dc(), stale), nullptr);
    EXPECT_FALSE(DeleteObject(stale));
}

// Deleting a selected object succeeds at once and ends the handle for new uses, but the object
// itself stays until the context lets go of it.
TEST(DeferredDeletion, SelectedBrushKeepsPaintingUntilDeselected) {
    MemorySurface s(4, 4);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ white = SelectObject(s.dc(), brush);
    ASSERT_TRUE(DeleteObject(brush));
    // The corners lie outside the 4 x 4 bitmap, so the black border misses it and each pixel shows
    // the brush alone.
    POINT all[4] = {{-1, -1}, {9, -1}, {9, 9}, {-1, 9}};
    Polygon(s.dc(), all, 4);
    // RGB(0, 0, 255) keeps blue in its high byte, whereas pixels are 0x00RRGGBB, hence 0x0000ff.
    EXPECT_EQ(s.at(2, 2), 0x0000ffu); // the deleted brush still fills, from live memory
    MemorySurface other(4, 4);
    EXPECT_EQ(SelectObject(other.dc(), brush), nullptr); // but it is gone for everyone else
    EXPECT_EQ(SelectObject(s.dc(), white), brush);       // deselecting ends its life
    EXPECT_EQ(SelectObject(s.dc(), brush), nullptr);
    Polygon(s.dc(), all, 4);
    EXPECT_EQ(s.at(2, 2), 0xffffffu);
}

TEST(DeferredDeletion, SelectedBitmapLivesUntilItsContextIsDeleted) {
    // Each round leaves a deleted bitmap selected until DeleteDC; if those
    // records were never freed the object table would run out.
    for (int i = 0; i < 5000; ++i) {
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
        ASSERT_NE(bitmap, nullptr) << "round " << i;
        SelectObject(dc, bitmap);
        ASSERT_TRUE(DeleteObject(bitmap));
        GdiPixels pixels;
        // The handle is already dead for lookups, although the context still draws on the bitmap.
        EXPECT_FALSE(gdiBitmapPixels(bitmap, &pixels));
        POINT line[2] = {{0, 0}, {2, 2}};
        EXPECT_TRUE(Polygon(dc, line, 2)); // draws into the still-live pixels
        // The old bitmap is deliberately not selected back, so DeleteDC itself has to release the
        // deleted one.
        ASSERT_TRUE(DeleteDC(dc));
    }
}

TEST(Selection, BitmapLivesInOneMemoryContextAtATime) {
    MemorySurface a(4, 4);
    HDC b = CreateCompatibleDC(nullptr);
    // The bitmap is already selected in the surface's own context, so a second memory context may
    // not take it. A window context can still be made on it below.
    EXPECT_EQ(SelectObject(b, a.bitmap()), nullptr);
    HDC window = gdiCreateWindowDC(a.bitmap(), 0, 0);
    ASSERT_NE(window, nullptr);
    // This bitmap is selected nowhere, so its refusal can only come from the window context.
    HBITMAP loose = CreateCompatibleBitmap(b, 2, 2);
    EXPECT_EQ(SelectObject(window, loose), nullptr); // a window context takes no bitmap
    EXPECT_FALSE(DeleteDC(window));                  // it is given back by the user layer
    gdiDeleteWindowDC(window);
    // A live context reports the screen width, so 0 shows that this one is gone.
    EXPECT_EQ(GetDeviceCaps(window, HORZRES), 0);
    gdiDeleteWindowDC(b); // not a window context: left alone
    // Selecting succeeds only if the context survived the call above.
    EXPECT_NE(SelectObject(b, loose), nullptr);
    DeleteDC(b);
    DeleteObject(loose);
}

TEST(StockObjects, SurviveDeletionAndUnknownIndicesAreRefused) {
    HGDIOBJ black = GetStockObject(BLACK_BRUSH);
    // Deletion reports success but changes nothing, as the selection and the fill below show.
    EXPECT_TRUE(DeleteObject(black));
    MemorySurface s(2, 2);
    HGDIOBJ old = SelectObject(s.dc(), black);
    ASSERT_NE(old, nullptr);
    POINT all[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    Polygon(s.dc(), all, 4);
    // The default pen is black too, but its border runs along row and column 0 and outside the
    // bitmap; pixel (1, 1) is inside, so its black comes from the brush.
    EXPECT_EQ(s.at(1, 1), 0u);
    SelectObject(s.dc(), old);
    EXPECT_EQ(GetStockObject(-1), nullptr);
    EXPECT_EQ(GetStockObject(NULL_PEN + 1), nullptr);
}

TEST(CreatePen, OnlyCosmeticSolidPensAreMade) {
    // Width 0 is accepted like width 1; wider or negative widths and other styles give null.
    struct Pen {
        int style, width;
        bool made;
    } pens[] = {{PS_SOLID, 0, true},   {PS_SOLID, 1, true}, {PS_SOLID, 2, false},
                {PS_SOLID, -1, false}, {1, 1, false},       {-7, 1, false}};
    for (Pen p : pens) {
        HPEN pen = CreatePen(p.style, p.width, 0);
        EXPECT_EQ(pen != nullptr, p.made) << p.style << " " << p.width;
        DeleteObject(pen);
    }
}

TEST(DeviceCaps, ReportTheScreenSizeForLiveContextsOnly) {
    gdiSetScreenSize(800, 600);
    MemorySurface s(2, 2);
    // The 2 x 2 bitmap does not matter: the size reported is the screen's.
    EXPECT_EQ(GetDeviceCaps(s.dc(), HORZRES), 800);
    EXPECT_EQ(GetDeviceCaps(s.dc(), VERTRES), 600);
    EXPECT_EQ(GetDeviceCaps(nullptr, HORZRES), 0);
    // The screen size is shared by all contexts, so later tests must not be left with 800 x 600.
    gdiSetScreenSize(1920, 1080);
}

TEST(FillMode, SetPolyFillModeReturnsThePreviousModeAndRefusesOthers) {
    MemorySurface s(2, 2);
    EXPECT_EQ(SetPolyFillMode(s.dc(), WINDING), ALTERNATE);
    EXPECT_EQ(SetPolyFillMode(s.dc(), 7), 0);
    // Getting WINDING back shows that the refused mode 7 did not replace it.
    EXPECT_EQ(SetPolyFillMode(s.dc(), ALTERNATE), WINDING);
}

// A bitmap stays untouched (black as made) until something draws on it,
// through any context, or its pixels are handed out. Being copied from
// leaves it untouched; a call that lands wholly outside it counts.
TEST(Bitmap, IsUntouchedUntilDrawnOnOrHandedOut) {
    struct Touch {
        const char* what;
        bool untouched;
        void (*touch)(HDC dc, HBITMAP bitmap);
    } touches[] = {
        {"nothing", true, [](HDC, HBITMAP) {}},
        {"copied from", true,
         [](HDC dc, HBITMAP) {
             // The copy lands on the new context's own 1 x 1 bitmap, so the tested one is only
             // read.
             HDC other = CreateCompatibleDC(nullptr);
             BitBlt(other, 0, 0, 1, 1, dc, 0, 0, SRCCOPY);
             DeleteDC(other);
         }},
        {"a line", false, [](HDC dc, HBITMAP) { LineTo(dc, 3, 3); }},
        {"a polygon outside", false,
         [](HDC dc, HBITMAP) {
             // All corners lie beyond the 8 x 8 bitmap, so no pixel changes, yet the call counts
             // as drawing.
             const POINT p[3] = {{40, 40}, {50, 40}, {50, 50}};
             Polygon(dc, p, 3);
         }},
        {"its pixels", false,
         [](HDC, HBITMAP bitmap) {
             GdiPixels pixels{};
             gdiBitmapPixels(bitmap, &pixels);
         }},
        {"a window context", false,
         [](HDC, HBITMAP bitmap) { gdiDeleteWindowDC(gdiCreateWindowDC(bitmap, 0, 0)); }},
    };
    for (const Touch& t : touches) {
        // Each case needs a new bitmap, since a touched one does not become untouched again.
        // Selecting it is no touch: the "nothing" case is selected too.
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, 8, 8);
        HGDIOBJ old = SelectObject(dc, bitmap);
        t.touch(dc, bitmap);
        EXPECT_EQ(gdiBitmapUntouched(bitmap), t.untouched) << t.what;
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    EXPECT_FALSE(gdiBitmapUntouched(nullptr));
}

} // namespace
