#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// What the benchmarks report of a set of measurements, and the timing of one step.
namespace benchspread {

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
inline double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
inline double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Seconds the step took on the steady clock.
template <typename Step>
double Timed(Step step) {
    const auto t0 = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A measured step and its reference timed in turn, each going first every other time, so that neither
// always runs on caches or a renderer the other warmed.
class Alternation {
  public:
    // Times both; gives the measured step's seconds.
    template <typename Measured, typename Reference>
    double Step(Measured measured, Reference reference) {
        double m = 0, r = 0;
        if (measuredFirst_) {
            m = Timed(measured);
            r = Timed(reference);
        } else {
            r = Timed(reference);
            m = Timed(measured);
        }
        measuredFirst_ = !measuredFirst_;
        measured_ += m;
        reference_ += r;
        pairs_.push_back(m / r);
        return m;
    }

    // "<measured>_ms" and "<reference>_ms" (mean per step), "ratio" (measured / reference time) and
    // "ratio_of_pairs" (the median of the step-by-step ratios, less moved by a stray slow step).
    void Counters(benchmark::State& state, const std::string& measured, const std::string& reference) const {
        const double steps = static_cast<double>(pairs_.size());
        if (steps == 0) return;
        state.counters[measured + "_ms"] = measured_ * 1e3 / steps;
        state.counters[reference + "_ms"] = reference_ * 1e3 / steps;
        state.counters["ratio"] = reference_ > 0 ? measured_ / reference_ : 0;
        state.counters["ratio_of_pairs"] = Median(pairs_);
    }

  private:
    double measured_ = 0, reference_ = 0;
    std::vector<double> pairs_;
    bool measuredFirst_ = true;
};

// Writes over a buffer far larger than the last-level cache, so that what runs next reads from memory.
inline void EvictCaches() {
    static std::vector<unsigned char> other(64u << 20);
    static unsigned char stamp = 0;
    ++stamp;
    for (std::size_t i = 0; i < other.size(); i += 64) other[i] = stamp;
    benchmark::DoNotOptimize(other.data());
}

}  // namespace benchspread
