// Speed of the raster surface against baselines measured in the same run.
// Each benchmark times its baseline and our call alternately, iteration by
// iteration, so that both see the same machine load, and reports the median
// time of each and the median ratio:
//   polygon and letter region vs a 32-bit row fill of as many pixels: <= 1.5
//   polygon and letter region vs QPainter (no antialiasing, RGB32):    <= 1.0
//   1920 x 1080 BitBlt vs memcpy of the same bytes:                    <= 1.2
// The row fill is the C library's fill of 32-bit values, wmemset, in rows of
// 400 pixels (a plain std::fill_n loop runs about three times slower at this
// optimisation level and would flatter the ratios).
#include "platform/gdi/surface.h"
#include "platform/win32.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int side = 512;
constexpr uint32_t background = 0x808080;
const COLORREF brushColour = RGB(20, 60, 200);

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
        SelectObject(dc, CreateSolidBrush(brushColour));
        SetPolyFillMode(dc, WINDING);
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
long coveredPixels(void (*draw)(HDC, HRGN)) {
    Surface s(side, side);
    HRGN region = letterRegion();
    draw(s.dc, region);
    DeleteObject(region);
    return s.changedPixels();
}

// Writes rows of 400 pixels into the same bitmap the shape is drawn on, so
// that both start from the same state of the caches.
struct RowFill {
    uint32_t* memory;
    long pixels;
    uint32_t value = 0x1440c8;
    void operator()() {
        long left = pixels;
        for (int row = 0; left > 0; ++row, left -= 400)
            std::wmemset(reinterpret_cast<wchar_t*>(memory + size_t(row) * side), wchar_t(value),
                         size_t(std::min(left, 400L)));
        value ^= 1;
    }
};

double median(std::vector<double>& samples) {
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

// Times `base` and `ours` alternately and reports the median time of each and
// the median of the per-iteration ratios (each ratio compares two calls made
// a moment apart, under the same load of a shared machine).
template <typename Base, typename Ours> void paired(benchmark::State& state, Base base, Ours ours) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> baseTimes, ourTimes, ratios;
    for (auto _ : state) {
        auto t0 = Clock::now();
        base();
        benchmark::ClobberMemory();
        auto t1 = Clock::now();
        ours();
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        baseTimes.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        ourTimes.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        ratios.push_back(ourTimes.back() / baseTimes.back());
    }
    state.counters["base_us"] = median(baseTimes);
    state.counters["ours_us"] = median(ourTimes);
    state.counters["ratio"] = median(ratios);
}

void polygonShape(HDC dc, HRGN) {
    drawPolygon(dc);
}
void letterShape(HDC dc, HRGN region) {
    PaintRgn(dc, region);
}

QPolygon qtPolygon(const POINT* points, int count) {
    QPolygon polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    return polygon;
}

struct QtCanvas {
    QImage image{side, side, QImage::Format_RGB32};
    QPainter painter;
    QtCanvas() {
        image.fill(QColor(128, 128, 128));
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
};

QPainterPath letterPath() {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    int at = 0;
    for (INT count : letterCounts) {
        path.addPolygon(qtPolygon(letter + at, count));
        at += count;
    }
    return path;
}

void BM_PolygonVsRowFill(benchmark::State& state) {
    Surface s(side, side);
    RowFill fill{s.pixels.pixels, coveredPixels(polygonShape)};
    paired(state, fill, [&] { drawPolygon(s.dc); });
}

// The region is made once, as the renderer's cap is made once per frame;
// painting it is measured.
void BM_LetterRegionVsRowFill(benchmark::State& state) {
    Surface s(side, side);
    HRGN region = letterRegion();
    RowFill fill{s.pixels.pixels, coveredPixels(letterShape)};
    paired(state, fill, [&] { PaintRgn(s.dc, region); });
    DeleteObject(region);
}

void BM_PolygonVsQPainter(benchmark::State& state) {
    Surface s(side, side);
    QtCanvas qt;
    qt.painter.setPen(QPen(Qt::black, 0));
    qt.painter.setBrush(QColor(20, 60, 200));
    QPolygon polygon = qtPolygon(quad, 4);
    paired(
        state, [&] { qt.painter.drawPolygon(polygon, Qt::WindingFill); },
        [&] { drawPolygon(s.dc); });
}

void BM_LetterRegionVsQPainter(benchmark::State& state) {
    Surface s(side, side);
    HRGN region = letterRegion();
    QtCanvas qt;
    QPainterPath path = letterPath();
    QBrush brush(QColor(20, 60, 200));
    paired(
        state, [&] { qt.painter.fillPath(path, brush); }, [&] { PaintRgn(s.dc, region); });
    DeleteObject(region);
}

void BM_ScreenBitBltVsMemcpy(benchmark::State& state) {
    constexpr int width = 1920, height = 1080;
    Surface from(width, height), to(width, height);
    std::vector<uint32_t> copyFrom(size_t(width) * height, 1), copyTo(size_t(width) * height);
    paired(
        state,
        [&] { std::memcpy(copyTo.data(), copyFrom.data(), copyTo.size() * sizeof(uint32_t)); },
        [&] { BitBlt(to.dc, 0, 0, width, height, from.dc, 0, 0, SRCCOPY); });
}

BENCHMARK(BM_PolygonVsRowFill)->MinTime(1.0);
BENCHMARK(BM_LetterRegionVsRowFill)->MinTime(1.0);
BENCHMARK(BM_PolygonVsQPainter)->MinTime(1.0);
BENCHMARK(BM_LetterRegionVsQPainter)->MinTime(1.0);
BENCHMARK(BM_ScreenBitBltVsMemcpy)->MinTime(1.0);

// Shows the usual table and keeps each benchmark's ratio for the summary.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto ratio = run.counters.find("ratio");
            if (ratio != run.counters.end())
                ratios[run.benchmark_name()] = ratio->second.value;
        }
    }
    std::map<std::string, double> ratios;
};

void printRatio(const RatioReporter& r, const char* name, double limit) {
    for (const auto& [runName, ratio] : r.ratios) {
        if (runName.rfind(name, 0) == 0)
            std::printf("ratio %-28s %.3f (at most %.2f: %s)\n", name + 3, ratio, limit,
                        ratio <= limit ? "met" : "NOT met");
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("pixels: polygon %ld, letter %ld\n", coveredPixels(polygonShape),
                coveredPixels(letterShape));
    printRatio(reporter, "BM_PolygonVsRowFill", 1.5);
    printRatio(reporter, "BM_LetterRegionVsRowFill", 1.5);
    printRatio(reporter, "BM_PolygonVsQPainter", 1.0);
    printRatio(reporter, "BM_LetterRegionVsQPainter", 1.0);
    printRatio(reporter, "BM_ScreenBitBltVsMemcpy", 1.2);
    benchmark::Shutdown();
    return 0;
}
