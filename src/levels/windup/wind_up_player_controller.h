#pragma once
#include <vector>

#include "levels/windup/wind_up_flyer.h"

namespace quizdown {

// The player's flyer: answers come through the dial board and the round; it wears the player's flag and
// cheers with confetti when it wins.
class WindUpPlayerController : public WindUpFlyer {
 public:
  std::vector<platform::Ref<platform::ParticleEffect>> confettiCannons;

  void Start() override;
  void PlayConfetti();

 protected:
  void OnTouchDown() override;
  void OnDistancePosted() override;
};

}  // namespace quizdown
