// Benchmarks give their figures as multiples of a baseline measured in the
// same run, so that a slower or busier machine changes both alike: the time
// per iteration is reported as "x_baseline", beside the baseline itself.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double microsecondsSince(Clock::time_point start, benchmark::IterationCount iterations) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
           static_cast<double>(iterations);
}

// The baseline of one benchmark program: `work` timed over a few thousand
// calls when it is first asked for.
class Baseline {
  public:
    explicit Baseline(void (*work)()) : work_(work) {}

    double microseconds() {
        if (microseconds_ == 0) {
            Clock::time_point start = Clock::now();
            for (int i = 0; i < calls; ++i)
                work_();
            microseconds_ = microsecondsSince(start, calls);
        }
        return microseconds_;
    }

    // Adds the time per iteration since `start` as a multiple of the
    // baseline.
    void report(benchmark::State& state, Clock::time_point start) {
        double perIteration = microsecondsSince(start, state.iterations());
        state.counters["baseline_us"] = microseconds();
        state.counters["x_baseline"] = perIteration / microseconds();
    }

  private:
    static constexpr int calls = 5000;
    void (*work_)();
    double microseconds_ = 0;
};

// Times `work` and `baselineWork` alternately, one call of each per
// iteration, so that a change of the machine's load during the run touches
// both alike; the iteration's time is that of `work` (register the
// benchmark with UseManualTime), and "x_baseline" is the ratio of the two
// medians of single calls.
inline void runAgainstBaseline(benchmark::State& state, void (*work)(), void (*baselineWork)()) {
    std::vector<double> workTimes;
    std::vector<double> baselineTimes;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        baselineWork();
        Clock::time_point between = Clock::now();
        work();
        Clock::time_point end = Clock::now();
        baselineTimes.push_back(std::chrono::duration<double, std::micro>(between - start).count());
        workTimes.push_back(std::chrono::duration<double, std::micro>(end - between).count());
        state.SetIterationTime(workTimes.back() * 1e-6);
    }
    auto median = [](std::vector<double>& times) {
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        return times[times.size() / 2];
    };
    double baselineMedian = median(baselineTimes);
    state.counters["baseline_us"] = baselineMedian;
    state.counters["x_baseline"] = median(workTimes) / baselineMedian;
}

// The plain read the profile benchmarks measure against: one open, read
// and close of a file's bytes (up to 64 KiB).
inline void readFileBytes(const char* path) {
    static char bytes[65536];
    int fd = open(path, O_RDONLY);
    benchmark::DoNotOptimize(read(fd, bytes, sizeof bytes));
    close(fd);
}

} // namespace bench
