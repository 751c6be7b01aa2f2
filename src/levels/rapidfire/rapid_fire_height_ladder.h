#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Text;
class UiRect;
}  // namespace platform

namespace quizdown {

class RapidFireContestant;

// A gauge beside the stage with a lane per contestant: its marker climbs with the contestant's height
// and shows its score, so the player sees how every rival stands even when the camera shows only its
// own contestant. The gauge's top follows the highest contestant, never lower than `minTop`.
class RapidFireHeightLadder : public platform::Component {
 public:
  struct Lane {
    platform::Ref<RapidFireContestant> contestant;
    platform::Ref<platform::UiRect> marker;  // anchored at the lane's bottom; its y is set here
    platform::Ref<platform::Text> score;
  };

  platform::Ref<platform::UiRect> track;  // the lanes' height is this rect's
  std::vector<Lane> lanes;
  float minTop = 30;        // world height at the top of the gauge, at least
  float headroom = 1.15f;   // the top stays this much above the highest contestant

  void LateUpdate() override;
};

}  // namespace quizdown
