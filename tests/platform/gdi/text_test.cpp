// Text on the raster surface: TextOutA places the cell by the context's
// alignment, fills it in an opaque mode and hands the text as the program
// gave it to the installed backend, in the backend's measures; FillRect
// leaves the right and bottom edges out; DrawFocusRect inverts, so that it
// goes again when drawn twice.
#include "tests/platform/gdi/memory_surface.h"

#include "platform/gdi/text_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct DrawnText {
    int x, y;
    std::string text;
    COLORREF colour;
    LONG height;
};

std::vector<DrawnText> drawnTexts;

// Every byte 3 pixels wide; an ascent of 8 and a descent of 2.
void fakeMetrics(const LOGFONTA&, GdiTextMetrics* out) {
    *out = GdiTextMetrics{8, 2, 1, 3, 6};
}
int fakeWidth(const LOGFONTA&, const char*, int length) {
    return 3 * length;
}
void fakeDraw(const GdiPixels&, int x, int y, const LOGFONTA& font, const char* text, int length,
              COLORREF colour) {
    drawnTexts.push_back({x, y, std::string(text, length), colour, font.lfHeight});
}

class TextOut : public ::testing::Test {
  protected:
    void SetUp() override {
        GdiTextBackend backend{fakeMetrics, fakeWidth, fakeDraw};
        gdiSetTextBackend(&backend);
        drawnTexts.clear();
    }
    void TearDown() override { gdiSetTextBackend(nullptr); }
};

TEST_F(TextOut, TheCellLiesWhereTheAlignmentPutsThePoint) {
    struct Case {
        UINT align;
        int x, y; // the cell's top left for TextOutA at (20, 20) of "abcd"
    };
    const Case cases[] = {
        {TA_LEFT | TA_TOP, 20, 20},
        {TA_CENTER | TA_TOP, 14, 20},
        {TA_RIGHT | TA_BASELINE, 8, 12},
        {TA_LEFT | TA_BOTTOM, 20, 10},
    };
    MemorySurface surface(40, 40);
    HFONT font =
        CreateFontA(-10, 0, 0, 0, FW_BOLD, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "IPAPGothic");
    HGDIOBJ previous = SelectObject(surface.dc(), font);
    SetTextColor(surface.dc(), RGB(1, 2, 3));
    for (const Case& c : cases) {
        drawnTexts.clear();
        SetTextAlign(surface.dc(), c.align);
        EXPECT_TRUE(TextOutA(surface.dc(), 20, 20, "abcd", 4));
        ASSERT_EQ(drawnTexts.size(), 1u);
        EXPECT_EQ(drawnTexts[0].x, c.x) << c.align;
        EXPECT_EQ(drawnTexts[0].y, c.y) << c.align;
        EXPECT_EQ(drawnTexts[0].text, "abcd");
        EXPECT_EQ(drawnTexts[0].colour, RGB(1, 2, 3));
        EXPECT_EQ(drawnTexts[0].height, -10);
    }
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32A(surface.dc(), "\x82\xa0", 2, &size));
    EXPECT_EQ(size.cx, 6);
    EXPECT_EQ(size.cy, 10);
    TEXTMETRICA metrics{};
    EXPECT_TRUE(GetTextMetricsA(surface.dc(), &metrics));
    EXPECT_EQ(metrics.tmHeight, 10);
    EXPECT_EQ(metrics.tmAscent, 8);
    EXPECT_EQ(metrics.tmWeight, FW_BOLD);
    SelectObject(surface.dc(), previous);
    DeleteObject(font);
}

TEST_F(TextOut, AnOpaqueModeFillsTheCellATransparentOneLeavesIt) {
    MemorySurface surface(12, 12, 0xffffff);
    SetBkColor(surface.dc(), RGB(0, 0, 255));
    TextOutA(surface.dc(), 1, 1, "ab", 2);
    EXPECT_EQ(surface.at(1, 1), 0x0000ffu);
    EXPECT_EQ(surface.at(6, 10), 0x0000ffu); // 2 bytes of 3 pixels, 10 high
    EXPECT_EQ(surface.at(7, 1), 0xffffffu);
    EXPECT_EQ(surface.at(1, 11), 0xffffffu);
    MemorySurface clear(12, 12, 0xffffff);
    EXPECT_EQ(SetBkMode(clear.dc(), TRANSPARENT), OPAQUE);
    TextOutA(clear.dc(), 1, 1, "ab", 2);
    EXPECT_EQ(clear.at(1, 1), 0xffffffu);
}

// A cell wholly left or right of the bitmap, on its rows, fills nothing.
TEST_F(TextOut, AnOpaqueCellBesideTheBitmapLeavesItsPixels) {
    const int columns[] = {-50, -6, 12, 40};
    for (int x : columns) {
        MemorySurface surface(12, 12, 0xffffff);
        SetBkColor(surface.dc(), RGB(0, 0, 255));
        EXPECT_TRUE(TextOutA(surface.dc(), x, 1, "ab", 2));
        EXPECT_EQ(surface.picture(), MemorySurface(12, 12, 0xffffff).picture()) << x;
    }
}

TEST_F(TextOut, FillRectLeavesTheFarEdgesOutAndAFocusRectangleGoesWhenDrawnTwice) {
    MemorySurface surface(8, 6, 0xffffff);
    RECT box{1, 1, 7, 5};
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    EXPECT_TRUE(gdiFillRect(surface.dc(), RECT{2, 2, 4, 4}, black));
    EXPECT_EQ(surface.picture(), "........\n"
                                 "........\n"
                                 "..##....\n"
                                 "..##....\n"
                                 "........\n"
                                 "........\n");
    MemorySurface dotted(8, 6, 0xffffff);
    DrawFocusRect(dotted.dc(), &box);
    EXPECT_EQ(dotted.picture(), "........\n"
                                ".#.#.#..\n"
                                "......#.\n"
                                ".#......\n"
                                "..#.#.#.\n"
                                "........\n");
    DrawFocusRect(dotted.dc(), &box);
    EXPECT_EQ(dotted.picture(), MemorySurface(8, 6, 0xffffff).picture());
}

} // namespace
