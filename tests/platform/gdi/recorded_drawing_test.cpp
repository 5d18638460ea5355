// Drawing that the surface records while nobody holds a bitmap's pixels and
// rasterises later (in order, or from the last call to the first through a
// coverage mask, into the bitmap or straight into a copy of it) gives the
// pixels of drawing each call at once: the reference cases in every way, a
// few hundred random sequences of calls, and a recording whose source
// changes or goes before the recording is seen.
#include "memory_surface.h"
#include "reference_cases.h"
#include "tests/case_name.h"
#include "tools/gdi-cases/case_run.h"

#include "platform/gdi/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Small bitmaps take the reversed way too while one of these lives.
struct ReversedEverywhere {
    ReversedEverywhere() { gdiSetReversedDrawingPixels(1); }
    ~ReversedEverywhere() { gdiSetReversedDrawingPixels(0); }
};

struct Way {
    const char* what;
    CaseDrawing drawing;
    bool reversed;
};

class RecordedReferenceCases : public ::testing::TestWithParam<Way> {};

TEST_P(RecordedReferenceCases, MatchPixelForPixel) {
    const std::vector<GdiCase> cases = loadReferenceCases();
    ASSERT_FALSE(cases.empty());
    std::optional<ReversedEverywhere> reversed;
    if (GetParam().reversed)
        reversed.emplace();
    for (const GdiCase& c : cases) {
        std::vector<std::string> actual = runCase(c, GetParam().drawing);
        EXPECT_EQ(actual, c.expect) << "case " << c.name << "\n" << sideBySide(c.expect, actual);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RecordedReferenceCases,
    ::testing::Values(Way{"read, drawn in order", CaseDrawing::RecordedRead, false},
                      Way{"read, drawn last call first", CaseDrawing::RecordedRead, true},
                      Way{"copied, drawn in order", CaseDrawing::RecordedCopied, false},
                      Way{"copied, drawn last call first", CaseDrawing::RecordedCopied, true}),
    NamedBy<&Way::what>{});

class Random {
  public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    int below(int n) {
        state_ = state_ * 1103515245u + 12345u;
        return int((state_ >> 8) % uint32_t(n));
    }
    int between(int low, int high) { return low + below(high - low + 1); }

  private:
    uint32_t state_;
};

constexpr int width = 37;
constexpr int height = 29;

// A bitmap in a memory context whose pixels are taken only when read.
class Canvas {
  public:
    Canvas(int w, int h) : dc_(CreateCompatibleDC(nullptr)) {
        bitmap_ = CreateCompatibleBitmap(dc_, w, h);
        previous_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas() {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    std::vector<uint32_t> pixels() const {
        GdiPixels p{};
        gdiBitmapPixels(bitmap_, &p);
        return std::vector<uint32_t>(p.pixels, p.pixels + size_t(p.width) * p.height);
    }

  private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

void paint(HDC dc, COLORREF colour, const std::function<void()>& draw) {
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ old = SelectObject(dc, brush);
    draw();
    SelectObject(dc, old);
    DeleteObject(brush);
}

POINT anyPoint(Random& r) {
    return POINT{r.between(-8, width + 8), r.between(-8, height + 8)};
}

// One random call on `dc`; the same seed makes the same call on any context.
void randomCall(Random& r, HDC dc, HDC source) {
    const COLORREF colour = RGB(r.below(4) * 80, r.below(4) * 80, 40 + r.below(3) * 100);
    SelectObject(dc, GetStockObject(r.below(4) == 0 ? NULL_PEN : BLACK_PEN));
    switch (r.below(4)) {
    case 0: {
        POINT points[6];
        const int count = r.between(2, 6);
        for (int i = 0; i < count; ++i)
            points[i] = anyPoint(r);
        SetPolyFillMode(dc, r.below(2) == 0 ? WINDING : ALTERNATE);
        paint(dc, colour, [&] { Polygon(dc, points, count); });
        break;
    }
    case 1: {
        POINT points[9];
        for (POINT& p : points)
            p = anyPoint(r);
        const INT counts[2] = {5, 4};
        HRGN region =
            CreatePolyPolygonRgn(points, counts, 2, r.below(2) == 0 ? WINDING : ALTERNATE);
        paint(dc, colour, [&] { PaintRgn(dc, region); });
        DeleteObject(region);
        break;
    }
    case 2: {
        const POINT from = anyPoint(r);
        const POINT to = anyPoint(r);
        MoveToEx(dc, from.x, from.y, nullptr);
        LineTo(dc, to.x, to.y);
        break;
    }
    default: {
        HDC from = r.below(3) == 0 ? dc : source; // a copy within the bitmap, at times
        BitBlt(dc, r.between(-5, 20), r.between(-5, 15), r.between(0, 30), r.between(0, 25), from,
               r.between(-5, 10), r.between(-5, 10), SRCCOPY);
        break;
    }
    }
}

// A source with a pattern of its own, painted through the calls.
void paintSource(HDC dc, uint32_t seed) {
    Random r(seed);
    for (int i = 0; i < 12; ++i) {
        const POINT corners[4] = {anyPoint(r), anyPoint(r), anyPoint(r), anyPoint(r)};
        paint(dc, RGB(r.below(256), r.below(256), r.below(256)), [&] { Polygon(dc, corners, 4); });
    }
}

TEST(RecordedDrawing, RandomCallsGiveThePixelsOfDrawingAtOnce) {
    ReversedEverywhere reversed;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        MemorySurface atOnce(width, height, 0x123456);
        MemorySurface atOnceSource(width, height, 0);
        paintSource(atOnceSource.dc(), seed);

        Canvas recorded(width, height);
        Canvas recordedSource(width, height);
        paintSource(recordedSource.dc(), seed);
        paint(recorded.dc(), RGB(0x12, 0x34, 0x56), [&] {
            SelectObject(recorded.dc(), GetStockObject(NULL_PEN));
            const POINT all[4] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
            Polygon(recorded.dc(), all, 4);
        });

        Random a(seed), b(seed);
        const int calls = 1 + int(seed % 40);
        for (int i = 0; i < calls; ++i) {
            randomCall(a, atOnce.dc(), atOnceSource.dc());
            randomCall(b, recorded.dc(), recordedSource.dc());
        }
        std::vector<uint32_t> expected;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                expected.push_back(atOnce.at(x, y));

        // Copied straight out of the record, partly beyond the destination,
        // then read from the bitmap itself.
        MemorySurface copy(width + 6, height - 4, 0xfefefe);
        BitBlt(copy.dc(), 9, -3, width, height, recorded.dc(), 0, 0, SRCCOPY);
        for (int y = 0; y < copy.height(); ++y) {
            for (int x = 0; x < copy.width(); ++x) {
                const int sx = x - 9, sy = y + 3;
                const bool inside = sx >= 0 && sx < width && sy >= 0 && sy < height;
                const uint32_t want = inside ? expected[size_t(sy) * width + sx] : 0xfefefe;
                ASSERT_EQ(copy.at(x, y), want) << "seed " << seed << " copy at " << x << "," << y;
            }
        }
        ASSERT_EQ(recorded.pixels(), expected) << "seed " << seed;
    }
}

// What a recording copied from its source stays what the source held then,
// whatever becomes of the source before the recording is seen.
struct SourceChange {
    const char* what;
    void (*change)(Canvas* source);
};

void drawOnIt(Canvas* source) {
    paint(source->dc(), RGB(250, 0, 0), [&] {
        const POINT all[4] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
        Polygon(source->dc(), all, 4);
    });
}
void drawOnItThroughAWindowContext(Canvas* source) {
    HDC window = gdiCreateWindowDC(source->bitmap(), 0, 0);
    paint(window, RGB(0, 250, 0), [&] {
        const POINT all[4] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
        Polygon(window, all, 4);
    });
    gdiDeleteWindowDC(window);
}
void writeItsPixels(Canvas* source) {
    GdiPixels p{};
    gdiBitmapPixels(source->bitmap(), &p);
    std::fill_n(p.pixels, size_t(p.width) * p.height, 0x0000ffu);
}
void deleteIt(Canvas* source) {
    delete source;
}

class RecordedCopies : public ::testing::TestWithParam<SourceChange> {};

TEST_P(RecordedCopies, ShowTheSourceAsItWasAtTheCopy) {
    ReversedEverywhere reversed;
    MemorySurface atOnceSource(width, height, 0);
    paintSource(atOnceSource.dc(), 7);
    MemorySurface atOnce(width, height, 0);
    BitBlt(atOnce.dc(), 3, 2, 30, 20, atOnceSource.dc(), 1, 4, SRCCOPY);
    paintSource(atOnce.dc(), 8);

    auto* source = new Canvas(width, height);
    paintSource(source->dc(), 7);
    Canvas recorded(width, height);
    BitBlt(recorded.dc(), 3, 2, 30, 20, source->dc(), 1, 4, SRCCOPY);
    paintSource(recorded.dc(), 8);
    GetParam().change(source);
    if (GetParam().change != deleteIt)
        delete source;

    std::vector<uint32_t> expected;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            expected.push_back(atOnce.at(x, y));
    EXPECT_EQ(recorded.pixels(), expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, RecordedCopies,
                         ::testing::Values(SourceChange{"drawn on", drawOnIt},
                                           SourceChange{"drawn on through a window context",
                                                        drawOnItThroughAWindowContext},
                                           SourceChange{"its pixels written", writeItsPixels},
                                           SourceChange{"deleted", deleteIt}),
                         NamedBy<&SourceChange::what>{});

// More calls than the record holds at once are drawn in parts, and still
// each pixel ends as the last call left it.
TEST(RecordedDrawing, ARecordLongerThanItsRoomStaysExact) {
    ReversedEverywhere reversed;
    MemorySurface atOnce(width, height, 0);
    Canvas recorded(width, height);
    for (HDC dc : {atOnce.dc(), recorded.dc()}) {
        Random r(99);
        for (int i = 0; i < 3000; ++i) {
            SelectObject(dc, GetStockObject(i % 2 ? WHITE_PEN : BLACK_PEN));
            const POINT from = anyPoint(r), to = anyPoint(r);
            MoveToEx(dc, from.x, from.y, nullptr);
            LineTo(dc, to.x, to.y);
        }
    }
    std::vector<uint32_t> expected;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            expected.push_back(atOnce.at(x, y));
    EXPECT_EQ(recorded.pixels(), expected);
}

// A new bitmap is cleared only around what a copy made at once writes into
// it: the rest is black whichever part of it the block covers.
TEST(RecordedDrawing, ACopyIntoANewBitmapLeavesTheRestBlack) {
    const int blocks[][6] = {{3, 2, 10, 8, 0, 0},    {-4, -3, 12, 9, 2, 1},
                             {30, 20, 20, 20, 0, 0}, {0, 0, width, height, 0, 0},
                             {5, 5, 0, 4, 0, 0},     {2, 3, 9, 9, -5, -5}};
    MemorySurface source(width, height, 0);
    paintSource(source.dc(), 3);
    for (const auto& b : blocks) {
        {
            // Memory of the same size written and given back first, which
            // the new bitmap's is likely to be.
            MemorySurface used(width, height, 0xababab);
        }
        Canvas fresh(width, height);
        BitBlt(fresh.dc(), b[0], b[1], b[2], b[3], source.dc(), b[4], b[5], SRCCOPY);
        const std::vector<uint32_t> pixels = fresh.pixels();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int sx = x - b[0] + b[4], sy = y - b[1] + b[5];
                const bool copied = x >= b[0] && x < b[0] + b[2] && y >= b[1] && y < b[1] + b[3] &&
                                    sx >= 0 && sx < width && sy >= 0 && sy < height;
                ASSERT_EQ(pixels[size_t(y) * width + x], copied ? source.at(sx, sy) : 0u)
                    << "block " << b[0] << "," << b[1] << " at " << x << "," << y;
            }
        }
    }
}

} // namespace
