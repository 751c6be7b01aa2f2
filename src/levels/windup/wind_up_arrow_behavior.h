#pragma once
#include "platform/component.h"

namespace quizdown {

// The trigger on the dial arrow's tip: which answer zone it points at, 0 to 3, or -1 between zones.
class WindUpArrowBehavior : public platform::Component {
 public:
  int currentlyPointedAt = -1;

  void OnTriggerEnter(platform::BoxCollider& other) override;
  void OnTriggerExit(platform::BoxCollider& other) override;

  // The zone the tip's volume is in as the dial stands now. The trigger's record is as old as the last
  // physics step, and a frame may have none (most frames at 120 Hz): a release is judged by this.
  int ZoneUnderTip();

  // The zone a tag names ("Wind Up Answer 0" to "Wind Up Answer 3"), or -1 for any other tag.
  static int ZoneOfTag(const std::string& tag);
};

}  // namespace quizdown
