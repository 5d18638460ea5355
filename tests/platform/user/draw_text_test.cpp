// DrawTextA: each line placed in the rectangle by the format, measured
// through the text backend; DT_CALCRECT only measures; an '&' marks a
// mnemonic and is not drawn, "&&" is one; DT_WORDBREAK breaks lines wider
// than the rectangle.
#include "platform/gdi/text_backend.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Placed {
    int x, y;
    std::string text;
};
std::vector<Placed> placed;

class DrawText : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every byte 4 pixels wide, lines 10 high.
        GdiTextBackend backend{[](const LOGFONTA&, GdiTextMetrics* out) {
                                   *out = GdiTextMetrics{8, 2, 0, 4, 8};
                               },
                               [](const LOGFONTA&, const char*, int length) { return 4 * length; },
                               [](const GdiPixels&, int x, int y, const LOGFONTA&, const char* text,
                                  int length, COLORREF) {
                                   placed.push_back({x, y, std::string(text, length)});
                               }};
        gdiSetTextBackend(&backend);
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, 100, 100);
        previous = SelectObject(dc, bitmap);
        placed.clear();
    }
    void TearDown() override {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
        gdiSetTextBackend(nullptr);
    }
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
};

TEST_F(DrawText, LinesArePlacedInTheRectangleByTheFormat) {
    struct Case {
        const char* text;
        UINT format;
        std::vector<Placed> lines;
    };
    const Case cases[] = {
        {"abcd", DT_SINGLELINE | DT_CENTER | DT_VCENTER, {{42, 45, "abcd"}}},
        {"ab", DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, {{92, 90, "ab"}}},
        {"&Save && go", DT_SINGLELINE, {{0, 0, "Save & go"}}},
        {"one\ntwo", DT_CENTER, {{44, 0, "one"}, {44, 10, "two"}}},
        // Broken where wider than the 100 pixels: after a space, which goes,
        // or between Japanese characters; a word wider than that stays whole.
        {"aaaa bbbb cccc dddd eeee ffff",
         DT_WORDBREAK,
         {{0, 0, "aaaa bbbb cccc dddd eeee"}, {0, 10, "ffff"}}},
        {"あいうえおかきくけこ", DT_WORDBREAK, {{0, 0, "あいうえおかきく"}, {0, 10, "けこ"}}},
        {"a bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         DT_WORDBREAK,
         {{0, 0, "a"}, {0, 10, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"}}},
        {"aaaa bbbb cccc dddd eeee ffff",
         DT_SINGLELINE | DT_WORDBREAK,
         {{0, 0, "aaaa bbbb cccc dddd eeee ffff"}}},
    };
    for (const Case& c : cases) {
        placed.clear();
        RECT box{0, 0, 100, 100};
        DrawTextA(dc, c.text, -1, &box, c.format);
        ASSERT_EQ(placed.size(), c.lines.size()) << c.text;
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].x, c.lines[i].x) << c.text;
            EXPECT_EQ(placed[i].y, c.lines[i].y) << c.text;
            EXPECT_EQ(placed[i].text, c.lines[i].text) << c.text;
        }
    }
    placed.clear();
    RECT measured{5, 5, 6, 6};
    EXPECT_EQ(DrawTextA(dc, "abc\nlonger", -1, &measured, DT_CALCRECT), 20);
    EXPECT_EQ(measured.right, 5 + 24);
    EXPECT_EQ(measured.bottom, 25);
    RECT broken{0, 0, 100, 0};
    EXPECT_EQ(
        DrawTextA(dc, "aaaa bbbb cccc dddd eeee ffff", -1, &broken, DT_CALCRECT | DT_WORDBREAK),
        20);
    EXPECT_EQ(broken.right, 96);
    EXPECT_TRUE(placed.empty()); // measured only
}

} // namespace
