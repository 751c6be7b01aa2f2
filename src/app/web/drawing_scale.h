#pragma once

namespace app {

// How far below its full size the canvas is drawn: lowered a step when most frames of a stretch run long,
// held there a while after the last slow stretch, then raised a step to try again. Each lowering that follows a raise holds twice as
// long, so a device that cannot keep up settles instead of flickering between sizes. Stalls (a scene
// load, the page coming back from the background) say nothing about drawing and are left out.
class DrawingScale {
 public:
  static constexpr int kStretch = 30;             // frames judged together
  static constexpr double kLongFrameMs = 26;      // slower than about 38 frames a second
  static constexpr double kStallMs = 250;         // not a drawing frame
  static constexpr float kStep = 0.8f;            // each change of the scale
  static constexpr float kLowest = 0.5f;
  static constexpr double kFirstHoldMs = 4000;    // lowered, kept so this long before trying again
  static constexpr double kLongestHoldMs = 64000;

  // One frame's interval; the scale to draw the next frame at, in (0, 1].
  float Frame(double intervalMs);
  float scale() const { return scale_; }

 private:
  float scale_ = 1;
  int frames_ = 0;
  int longFrames_ = 0;
  double sinceSlowMs_ = 0;  // since the last slow stretch or raise
  double holdMs_ = kFirstHoldMs;
  bool raised_ = false;  // the last change was a raise
};

}  // namespace app
