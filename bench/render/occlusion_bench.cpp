// The ordering of one slot's facing walls alone: 45 walls, all facing the
// viewer, none on the hull, so every one goes through the ordering passes.

#include "accordion_slot.h"

#include "viewer/render/scene.h"
#include "viewer/render/sidefaces.h"

#include <benchmark/benchmark.h>

namespace {

void BM_OrderFortyFiveFacingWalls(benchmark::State& state) {
    const int facing = buildAccordionSlot();
    SideFaceWork work;
    for (auto _ : state) {
        findFacingFaces(1, work);
        orderFacingFaces(1, work, facesInFront);
        benchmark::DoNotOptimize(work.paintOrder);
    }
    state.counters["facingWalls"] = facing;
    state.counters["questions"] = work.comparisons;
    state.counters["facesInFrontCalls"] = work.evaluations;
}
BENCHMARK(BM_OrderFortyFiveFacingWalls)->Unit(benchmark::kMicrosecond);

} // namespace
