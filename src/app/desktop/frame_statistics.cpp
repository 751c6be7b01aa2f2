/*
 * Keeps the busy time of every frame and a running total of draw calls, and works out the figures
 * when asked. An empty run gives 0 throughout.
 */
#include "app/desktop/frame_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

void FrameStatistics::Add(double busySeconds, int drawCalls) {
  busy_.push_back(busySeconds);
  draws_ += drawCalls;
}

double FrameStatistics::MeanMilliseconds() const {
  if (busy_.empty()) return 0;
  double sum = 0;
  for (double b : busy_) sum += b;
  return sum / static_cast<double>(busy_.size()) * 1000.0;
}

double FrameStatistics::PercentileMilliseconds(double percent) const {
  if (busy_.empty()) return 0;
  // A copy is sorted, so the recorded times keep their order.
  std::vector<double> sorted = busy_;
  std::sort(sorted.begin(), sorted.end());
  // With 5 frames, 50 percent gives 2.5, rounded up to rank 3, the middle one; the clamp keeps 0
  // percent at rank 1.
  const double rank = std::ceil(percent / 100.0 * static_cast<double>(sorted.size()));
  const size_t index = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(sorted.size()))) - 1;
  return sorted[index] * 1000.0;
}

double FrameStatistics::MeanDrawCalls() const {
  return busy_.empty() ? 0 : static_cast<double>(draws_) / static_cast<double>(busy_.size());
}

std::string FrameStatistics::Summary(double wallSeconds) const {
  // This uses the whole run's time, pauses included, unlike the busy times: 120 frames in 2 s give
  // 60.0.
  const double fps = wallSeconds > 0 ? static_cast<double>(busy_.size()) / wallSeconds : 0;
  char line[160];
  std::snprintf(line, sizeof(line), "frames: fps=%.1f mean_ms=%.2f p99_ms=%.2f draws=%.1f", fps, MeanMilliseconds(),
                PercentileMilliseconds(99), MeanDrawCalls());
  return line;
}

}  // namespace app
