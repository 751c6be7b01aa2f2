#pragma once
#include "platform/component.h"

namespace quizdown {

// A piece of a dash or gap-jump course. The director spawns the kind's segment templates and lays them
// along +z by their lengths; the dash door segments and the gap segments derive from this.
class CourseSegment : public platform::Component {
 public:
  // Length along the course in world units (the gap segments' is a whole number).
  virtual float SegmentLength() const = 0;
  // The first gap segment has no landing hitbox: the runners start on it.
  virtual void DeactivateJumpLandHitbox() {}
  // The gap-jump race is over: forget the current input field and hide the question.
  virtual void OnRoundLost() {}
};

}  // namespace quizdown
