#pragma once
#include <string>
#include <vector>

namespace app {

// Frame times and draw calls over a run, summarised as the frame-stats line.
class FrameStatistics {
 public:
  void Add(double busySeconds, int drawCalls);
  size_t frames() const { return busy_.size(); }
  double MeanMilliseconds() const;
  // The time 99 frames in 100 stay within (nearest rank).
  double PercentileMilliseconds(double percent) const;
  double MeanDrawCalls() const;
  // "frames: fps=F mean_ms=M p99_ms=P draws=D" for a run that lasted wallSeconds.
  std::string Summary(double wallSeconds) const;

 private:
  std::vector<double> busy_;
  long long draws_ = 0;
};

}  // namespace app
