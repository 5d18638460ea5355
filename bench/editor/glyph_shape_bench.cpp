// Making a shape from an installed font's glyph, which the window
// "フォントから作成" does at every character typed and every font chosen:
// target well under 50 ms a shape. Measured against the baseline of this
// run: taking the glyph's outline from the font alone (GetGlyphOutlineW),
// for "B" of DejaVu Sans. The glyphs: round letters with windows, the many
// curves of "@", a kana, a kanji whose window holds figures (opened by a
// slit) and one with more pieces than a shape holds.
#include "bench/baseline.h"
#include "editor/font/font_glyph.h"
#include "editor/outline/glyph_shape.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

FontGlyph glyphOf(const char* family, char32_t character) {
    FontGlyph glyph = fontGlyph(family, character);
    if (glyph.status != FontGlyph::Found) {
        std::abort(); // the install step brings both fonts
    }
    return glyph;
}

void takeOutlineOfB() {
    benchmark::DoNotOptimize(glyphOf("DejaVu Sans", U'B'));
}

bench::Baseline baseline(takeOutlineOfB);

void BM_BaselineTakeGlyphOutline(benchmark::State& state) {
    for (auto _ : state) {
        takeOutlineOfB();
    }
}
BENCHMARK(BM_BaselineTakeGlyphOutline)->Unit(benchmark::kMicrosecond);

// The whole of it: the outline from the font, then the shape.
void shapeFromFont(benchmark::State& state, const char* family, char32_t character) {
    baseline.microseconds();
    bench::Clock::time_point start = bench::Clock::now();
    for (auto _ : state) {
        GlyphShape made = makeGlyphShape(glyphOf(family, character).outline);
        if (!made.made) {
            state.SkipWithError("no shape");
        }
        benchmark::DoNotOptimize(made);
    }
    baseline.report(state, start);
}

BENCHMARK_CAPTURE(shapeFromFont, DejaVuSans_B, "DejaVu Sans", U'B')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(shapeFromFont, DejaVuSans_8, "DejaVu Sans", U'8')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(shapeFromFont, DejaVuSans_at, "DejaVu Sans", U'@')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(shapeFromFont, IPAGothic_a, "IPAGothic", U'あ')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(shapeFromFont, IPAGothic_koku, "IPAGothic", U'国')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(shapeFromFont, IPAGothic_ai, "IPAGothic", U'愛')->Unit(benchmark::kMillisecond);

} // namespace
