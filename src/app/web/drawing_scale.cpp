/*
 * Judges frame intervals in stretches of kStretch and moves the scale at most one step per
 * stretch.
 */
#include "app/web/drawing_scale.h"

#include <algorithm>

namespace app {

float DrawingScale::Frame(double intervalMs) {
  // Written as a negation so that NaN is left out too.
  if (!(intervalMs >= 0) || intervalMs > kStallMs) return scale_;
  sinceSlowMs_ += intervalMs;
  ++frames_;
  if (intervalMs > kLongFrameMs) ++longFrames_;
  if (frames_ < kStretch) return scale_;
  // Needs 16 long frames of 30; 15 are not enough.
  const bool slow = longFrames_ * 2 > frames_;
  frames_ = longFrames_ = 0;
  if (slow) {
    if (raised_) holdMs_ = std::min(kLongestHoldMs, holdMs_ * 2);
    scale_ = std::max(kLowest, scale_ * kStep);
    raised_ = false;
    sinceSlowMs_ = 0;
  } else if (scale_ < 1 && sinceSlowMs_ >= holdMs_) {
    scale_ = std::min(1.0f, scale_ / kStep);
    raised_ = true;
    sinceSlowMs_ = 0;
  }
  return scale_;
}

}  // namespace app
