// Timing and memory helpers shared by the benchmarks.
#pragma once

#include <sys/resource.h>

#include <QLatin1String>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// The control `name` of `form`; a benchmark that misses it stops.
template <class T>
T* childNamed(QWidget* form, const char* name) {
  T* w = form->findChild<T*>(QLatin1String(name));
  if (!w) {
    std::fprintf(stderr, "control %s not found\n", name);
    std::exit(2);
  }
  return w;
}

inline double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Milliseconds from `start` to now.
inline double msSince(Clock::time_point start) { return ms(Clock::now() - start); }

// The value at `percent` of the sorted values (50: the median, 100: the
// largest); 0 when there is none.
inline double percentile(std::vector<double> values, int percent) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t at = values.size() * static_cast<std::size_t>(percent) / 100;
  return values[std::min(at, values.size() - 1)];
}

inline double median(std::vector<double> values) { return percentile(std::move(values), 50); }

// Runs `work` `runs` times, each after an untimed `prepare` (may be empty);
// returns the median time of `work` in ms.
inline double medianMs(int runs, const std::function<void()>& prepare, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    if (prepare) prepare();
    const auto start = Clock::now();
    work();
    times.push_back(msSince(start));
  }
  return median(std::move(times));
}

// Peak resident memory of this process so far, in KB.
inline long peakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace bench
