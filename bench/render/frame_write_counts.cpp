// frame-write-counts: where a frame's pixel writes go. For one turn (40
// ticks) of the largest scene and of the viewer's default start it records
// the drawing calls of every tick and draws each call again on a bitmap of
// its own, counting the pixels it writes: the clearing of the box (the
// background), the side faces' fill and border, the caps' fill and outline,
// and the copy of the box to the window. It prints the pixels each kind
// writes a tick, as a total and per pixel of the box, and how many times the
// box's pixels are written before the copy.
#include "bench/render/bench_window.h"
#include "bench/render/default_scene.h"
#include "tests/viewer/render/frame_tick_test_largest_scene.h"

#include "platform/gdi/surface.h"
#include "platform/gdi/trace.h"
#include "platform/win32.h"
#include "viewer/render/frame_tick.h"
#include "viewer/render/scene.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t untouched = 0xffffffff; // no drawing call writes the top byte

enum Kind { Clearing, SideFill, SideBorder, CapFill, CapOutline, Copy, kindCount };
const char* const kindNames[kindCount] = {"clearing",   "side faces, fill", "side faces, border",
                                          "caps, fill", "caps, outline",    "copy to the window"};

struct Totals {
    double pixels[kindCount] = {};
    double calls[kindCount] = {};
    double boxPixels = 0;
    double writtenTimes[5] = {}; // 0, 1, 2, 3, 4 or more writes before the copy
    int ticks = 0;
};

// One tick's frame bitmap replayed a call at a time.
class Replay {
  public:
    Replay(int width, int height, HWND window, Totals& totals)
        : width_(width), height_(height), window_(window), totals_(totals),
          writes_(size_t(width) * height, 0) {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateCompatibleBitmap(dc_, width, height);
        previous_ = SelectObject(dc_, bitmap_);
        gdiBitmapPixels(bitmap_, &pixels_);
        SetPolyFillMode(dc_, WINDING);
        totals_.boxPixels += double(width) * height;
        totals_.pixels[Copy] += double(width) * height;
        totals_.calls[Copy] += 1;
    }
    ~Replay() {
        for (uint8_t w : writes_)
            totals_.writtenTimes[std::min<int>(w, 4)] += 1;
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }

    void line(std::istringstream& in) {
        std::string word;
        in >> word;
        if (word == "polygon")
            polygon(in);
        else if (word == "region")
            region(in);
        else if (word == "line")
            segment(in);
        else if (word == "copy")
            copy(in);
    }

  private:
    struct Box {
        int left, top, right, bottom;
    };

    static COLORREF colourOf(const std::string& hex) {
        unsigned long v = std::stoul(hex, nullptr, 16);
        return RGB((v >> 16) & 255, (v >> 8) & 255, v & 255);
    }

    static std::vector<POINT> readPoints(std::istringstream& in, long count) {
        std::vector<POINT> points(static_cast<size_t>(count));
        for (POINT& p : points)
            in >> p.x >> p.y;
        return points;
    }

    Box boxAround(const std::vector<POINT>& points) const {
        Box b{width_, height_, 0, 0};
        for (const POINT& p : points) {
            b.left = std::min(b.left, int(p.x));
            b.top = std::min(b.top, int(p.y));
            b.right = std::max(b.right, int(p.x) + 1);
            b.bottom = std::max(b.bottom, int(p.y) + 1);
        }
        return Box{std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, width_),
                   std::min(b.bottom, height_)};
    }

    // Marks the box untouched, lets `draw` run and counts what it wrote.
    template <typename Draw> void count(Kind kind, Box b, Draw draw) {
        for (int y = b.top; y < b.bottom; ++y)
            std::fill_n(pixels_.pixels + size_t(y) * width_ + b.left, std::max(b.right - b.left, 0),
                        untouched);
        draw();
        for (int y = b.top; y < b.bottom; ++y) {
            for (int x = b.left; x < b.right; ++x) {
                size_t at = size_t(y) * width_ + x;
                if (pixels_.pixels[at] != untouched) {
                    totals_.pixels[kind] += 1;
                    writes_[at] = uint8_t(std::min(writes_[at] + 1, 255));
                }
            }
        }
        totals_.calls[kind] += 1;
    }

    void polygon(std::istringstream& in) {
        std::string colour;
        in >> colour;
        std::vector<POINT> points;
        for (POINT p; in >> p.x >> p.y;)
            points.push_back(p);
        const Box b = boxAround(points);
        HBRUSH brush = CreateSolidBrush(colourOf(colour));
        HGDIOBJ oldBrush = SelectObject(dc_, brush);
        // The first call of a frame is its background.
        const bool background = first_;
        first_ = false;
        HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(NULL_PEN));
        count(background ? Clearing : SideFill, b,
              [&] { Polygon(dc_, points.data(), int(points.size())); });
        SelectObject(dc_, GetStockObject(NULL_BRUSH));
        SelectObject(dc_, oldPen);
        count(background ? Clearing : SideBorder, b,
              [&] { Polygon(dc_, points.data(), int(points.size())); });
        SelectObject(dc_, oldBrush);
        DeleteObject(brush);
    }

    void region(std::istringstream& in) {
        std::string colour;
        long contours = 0;
        in >> colour >> contours;
        std::vector<INT> counts(size_t(std::max(contours, 0L)));
        long total = 0;
        for (INT& c : counts) {
            in >> c;
            total += c;
        }
        const std::vector<POINT> points = readPoints(in, total);
        HRGN r = CreatePolyPolygonRgn(points.data(), counts.data(), int(contours), ALTERNATE);
        HBRUSH brush = CreateSolidBrush(colourOf(colour));
        HGDIOBJ oldBrush = SelectObject(dc_, brush);
        count(CapFill, boxAround(points), [&] { PaintRgn(dc_, r); });
        SelectObject(dc_, oldBrush);
        DeleteObject(brush);
        DeleteObject(r);
    }

    void segment(std::istringstream& in) {
        std::vector<POINT> ends = readPoints(in, 2);
        count(CapOutline, boxAround(ends), [&] {
            MoveToEx(dc_, ends[0].x, ends[0].y, nullptr);
            LineTo(dc_, ends[1].x, ends[1].y);
        });
    }

    void copy(std::istringstream& in) {
        std::string source;
        int x = 0, y = 0;
        in >> source >> x >> y;
        first_ = false;
        HDC windowDC = GetDC(window_);
        HDC from = source == "window" ? windowDC : scene.snapshotDC;
        count(Clearing, Box{0, 0, width_, height_},
              [&] { BitBlt(dc_, 0, 0, width_, height_, from, x, y, SRCCOPY); });
        ReleaseDC(window_, windowDC);
    }

    int width_, height_;
    HWND window_;
    Totals& totals_;
    std::vector<uint8_t> writes_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
    GdiPixels pixels_{};
    bool first_ = true;
};

void collectLine(const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->emplace_back(line);
}

Totals countTurn(void (*layOut)()) {
    layOut();
    BenchWindow window;
    window.layOutAgain(layOut);
    Totals totals;
    for (int tick = 0; tick < ticksPerTurn; ++tick) {
        std::vector<std::string> lines;
        gdiSetTraceSink(collectLine, &lines);
        frameTick(window.window());
        gdiSetTraceSink(nullptr, nullptr);
        int width = 0, height = 0;
        if (lines.empty() || std::sscanf(lines[0].c_str(), "frame %d %d", &width, &height) != 2)
            continue;
        // The replay copies from the window as the tick did, before the
        // tick's own frame reached it: the pixels differ, the counts not.
        Replay replay(width, height, window.window(), totals);
        for (size_t i = 1; i < lines.size(); ++i) {
            std::istringstream in(lines[i]);
            replay.line(in);
        }
        ++totals.ticks;
    }
    return totals;
}

void print(const char* title, const Totals& t) {
    const double ticks = std::max(t.ticks, 1);
    const double box = t.boxPixels / ticks;
    std::printf("%s: %d ticks, a box of %.0f pixels a tick\n", title, t.ticks, box);
    std::printf("  %-20s %8s %14s %10s\n", "", "calls", "pixels", "per pixel");
    double drawn = 0;
    for (int k = 0; k < kindCount; ++k) {
        std::printf("  %-20s %8.1f %14.0f %10.3f\n", kindNames[k], t.calls[k] / ticks,
                    t.pixels[k] / ticks, t.pixels[k] / t.boxPixels);
        if (k != Copy)
            drawn += t.pixels[k];
    }
    std::printf("  %-20s %8s %14.0f %10.3f\n", "drawn before the copy", "", drawn / ticks,
                drawn / t.boxPixels);
    std::printf("  pixels of the box written 0, 1, 2, 3, 4 or more times before the copy:");
    for (double n : t.writtenTimes)
        std::printf(" %.1f %%", 100.0 * n / t.boxPixels);
    std::printf("\n");
}

} // namespace

int main() {
    print("largest scene (9 slots of 45 points, 1920 x 1080)", countTurn(layOutLargestScene));
    print("default start (640 x 480)", countTurn(layOutDefaultScene));
    return 0;
}
