// Speed of the raster surface against baselines measured in the same run:
// a plain 32-bit row fill of the same number of pixels, QPainter drawing the
// same shapes (no antialiasing, Format_RGB32), and memcpy of the same bytes.
// The row fill is the C library's fill of 32-bit values (wmemset; a plain
// std::fill_n loop runs about three times slower at this optimisation level
// and would flatter the ratios); memset over the same bytes is shown too. The ratios are printed
// after the table:
//   polygon and region  <= 1.5 x row fill,  <= 1.0 x QPainter
//   1920 x 1080 BitBlt  <= 1.2 x memcpy
#include "platform/gdi/surface.h"
#include "platform/win32.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int side = 512;
constexpr uint32_t background = 0x808080;

// A convex four-corner polygon of about 400 x 400 pixels, slightly turned.
const POINT quad[4] = {{70, 40}, {465, 75}, {440, 470}, {45, 440}};

// A letter like "B": an outer outline of nine corners with two equal
// rectangular holes, each contour closed by its first point again.
const POINT letter[] = {{60, 50},   {380, 50},  {440, 110}, {440, 220}, {410, 250},
                        {440, 280}, {440, 390}, {380, 450}, {60, 450},  {60, 50},
                        {130, 110}, {350, 110}, {350, 210}, {130, 210}, {130, 110},
                        {130, 290}, {350, 290}, {350, 390}, {130, 390}, {130, 290}};
const INT letterCounts[3] = {10, 5, 5};

struct Surface {
    HDC dc;
    HBITMAP bitmap;
    GdiPixels pixels;
    Surface(int width, int height) {
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, width, height);
        SelectObject(dc, bitmap);
        gdiBitmapPixels(bitmap, &pixels);
        std::fill_n(pixels.pixels, size_t(width) * height, background);
    }
    long changedPixels() const {
        return long(std::count_if(pixels.pixels,
                                  pixels.pixels + size_t(pixels.width) * pixels.height,
                                  [](uint32_t p) { return p != background; }));
    }
};

void drawPolygon(HDC dc) {
    Polygon(dc, quad, 4);
}

HRGN letterRegion() {
    return CreatePolyPolygonRgn(letter, letterCounts, 3, ALTERNATE);
}

// Pixels a shape changes, so that the row fill writes as many.
long coveredPixels(void (*draw)(HDC)) {
    Surface s(side, side);
    HBRUSH brush = CreateSolidBrush(RGB(20, 60, 200));
    SelectObject(s.dc, brush);
    SetPolyFillMode(s.dc, WINDING);
    draw(s.dc);
    return s.changedPixels();
}

void paintLetter(HDC dc) {
    HRGN region = letterRegion();
    PaintRgn(dc, region);
    DeleteObject(region);
}

// The baseline: the same number of pixels written as rows of 400.
void rowFill(benchmark::State& state, long pixels) {
    std::vector<uint32_t> memory(size_t(side) * side, background);
    uint32_t value = 0x1440c8;
    for (auto _ : state) {
        long left = pixels;
        for (int row = 0; left > 0; ++row, left -= 400)
            std::wmemset(reinterpret_cast<wchar_t*>(memory.data() + size_t(row) * side),
                         wchar_t(value), size_t(std::min(left, 400L)));
        benchmark::DoNotOptimize(memory.data());
        benchmark::ClobberMemory();
        value ^= 1;
    }
}

// The same rows written with memset (a colour of four equal bytes), the
// fastest plain fill the C library has.
void memsetFill(benchmark::State& state, long pixels) {
    std::vector<uint32_t> memory(size_t(side) * side, background);
    int value = 0x14;
    for (auto _ : state) {
        long left = pixels;
        for (int row = 0; left > 0; ++row, left -= 400)
            std::memset(memory.data() + size_t(row) * side, value,
                        size_t(std::min(left, 400L)) * sizeof(uint32_t));
        benchmark::DoNotOptimize(memory.data());
        benchmark::ClobberMemory();
        value ^= 1;
    }
}

void BM_RowFillPolygonPixels(benchmark::State& state) {
    rowFill(state, coveredPixels(drawPolygon));
}

void BM_MemsetPolygonPixels(benchmark::State& state) {
    memsetFill(state, coveredPixels(drawPolygon));
}

void BM_RowFillLetterPixels(benchmark::State& state) {
    rowFill(state, coveredPixels(paintLetter));
}

void BM_MemsetLetterPixels(benchmark::State& state) {
    memsetFill(state, coveredPixels(paintLetter));
}

void BM_GdiPolygon(benchmark::State& state) {
    Surface s(side, side);
    HBRUSH brush = CreateSolidBrush(RGB(20, 60, 200));
    SelectObject(s.dc, brush);
    SetPolyFillMode(s.dc, WINDING);
    for (auto _ : state) {
        Polygon(s.dc, quad, 4);
        benchmark::ClobberMemory();
    }
}

// The region is made once, as the renderer's cap is; painting is measured.
void BM_GdiLetterRegion(benchmark::State& state) {
    Surface s(side, side);
    HBRUSH brush = CreateSolidBrush(RGB(20, 60, 200));
    SelectObject(s.dc, brush);
    HRGN region = letterRegion();
    for (auto _ : state) {
        PaintRgn(s.dc, region);
        benchmark::ClobberMemory();
    }
    DeleteObject(region);
}

QPolygon qtPolygon(const POINT* points, int count) {
    QPolygon polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    return polygon;
}

void BM_QtPolygon(benchmark::State& state) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(QColor(20, 60, 200));
    QPolygon polygon = qtPolygon(quad, 4);
    for (auto _ : state) {
        painter.drawPolygon(polygon, Qt::WindingFill);
        benchmark::ClobberMemory();
    }
}

void BM_QtLetterPath(benchmark::State& state) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    int at = 0;
    for (INT count : letterCounts) {
        path.addPolygon(qtPolygon(letter + at, count));
        at += count;
    }
    QBrush brush(QColor(20, 60, 200));
    for (auto _ : state) {
        painter.fillPath(path, brush);
        benchmark::ClobberMemory();
    }
}

constexpr int blitWidth = 1920;
constexpr int blitHeight = 1080;

void BM_MemcpyScreen(benchmark::State& state) {
    Surface from(blitWidth, blitHeight), to(blitWidth, blitHeight);
    size_t bytes = size_t(blitWidth) * blitHeight * sizeof(uint32_t);
    for (auto _ : state) {
        std::memcpy(to.pixels.pixels, from.pixels.pixels, bytes);
        benchmark::ClobberMemory();
    }
}

void BM_GdiBitBltScreen(benchmark::State& state) {
    Surface from(blitWidth, blitHeight), to(blitWidth, blitHeight);
    for (auto _ : state) {
        BitBlt(to.dc, 0, 0, blitWidth, blitHeight, from.dc, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_RowFillPolygonPixels);
BENCHMARK(BM_MemsetPolygonPixels);
BENCHMARK(BM_GdiPolygon);
BENCHMARK(BM_QtPolygon);
BENCHMARK(BM_RowFillLetterPixels);
BENCHMARK(BM_MemsetLetterPixels);
BENCHMARK(BM_GdiLetterRegion);
BENCHMARK(BM_QtLetterPath);
BENCHMARK(BM_MemcpyScreen);
BENCHMARK(BM_GdiBitBltScreen);

// Shows the usual table and keeps each benchmark's time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

void printRatio(const RatioReporter& r, const char* what, const char* ours, const char* base,
                double limit) {
    auto a = r.times.find(ours);
    auto b = r.times.find(base);
    if (a == r.times.end() || b == r.times.end() || b->second <= 0)
        return;
    double ratio = a->second / b->second;
    std::printf("ratio %-28s %s / %s = %.3f (at most %.2f: %s)\n", what, ours, base, ratio, limit,
                ratio <= limit ? "met" : "NOT met");
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("pixels: polygon %ld, letter %ld\n", coveredPixels(drawPolygon),
                coveredPixels(paintLetter));
    printRatio(reporter, "polygon vs row fill", "BM_GdiPolygon", "BM_RowFillPolygonPixels", 1.5);
    printRatio(reporter, "polygon vs memset", "BM_GdiPolygon", "BM_MemsetPolygonPixels", 1.5);
    printRatio(reporter, "polygon vs QPainter", "BM_GdiPolygon", "BM_QtPolygon", 1.0);
    printRatio(reporter, "letter region vs row fill", "BM_GdiLetterRegion",
               "BM_RowFillLetterPixels", 1.5);
    printRatio(reporter, "letter region vs memset", "BM_GdiLetterRegion", "BM_MemsetLetterPixels",
               1.5);
    printRatio(reporter, "letter region vs QPainter", "BM_GdiLetterRegion", "BM_QtLetterPath", 1.0);
    printRatio(reporter, "1920x1080 BitBlt vs memcpy", "BM_GdiBitBltScreen", "BM_MemcpyScreen",
               1.2);
    benchmark::Shutdown();
    return 0;
}
