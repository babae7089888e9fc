#pragma once
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

inline double ThreadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The time of each call, and its median and worst as counters; beside them the worst of the processor time
// the call took on its thread, which leaves out the waits for a busy machine's processors and disk.
class CallTimes {
  public:
    template <typename Call>
    void Time(benchmark::State& state, Call call) {
        const double cpuStarted = ThreadMicros();
        const auto started = std::chrono::steady_clock::now();
        call();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        cpuWorst_ = std::max(cpuWorst_, ThreadMicros() - cpuStarted);
        state.SetIterationTime(took.count());
        times_.push_back(took.count() * 1e6);
    }
    void Report(benchmark::State& state) {
        if (times_.empty()) return;
        std::sort(times_.begin(), times_.end());
        state.counters["median_us"] = times_[times_.size() / 2];
        state.counters["p99_us"] = times_[times_.size() * 99 / 100];
        state.counters["worst_us"] = times_.back();
        state.counters["cpu_worst_us"] = cpuWorst_;
    }

  private:
    std::vector<double> times_;
    double cpuWorst_ = 0;
};
