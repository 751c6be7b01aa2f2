#pragma once
#include "levels/rapidfire/rapid_fire_contestant.h"

namespace platform {
class VirtualCamera;
}

namespace quizdown {

// The player's contestant in the final: it has no will of its own and reacts to the round's calls.
class RapidFirePlayerController : public RapidFireContestant {
 public:
  platform::Ref<platform::VirtualCamera> vcam;  // the camera that follows this contestant; scene data

  static constexpr float moveUpAmountValue = 5.4f;
  static constexpr float moveUpDurValue = 2.7f;

  float moveUpAmount() const override { return moveUpAmountValue; }
  float moveUpDur() const override { return moveUpDurValue; }

  void Start() override;

  void OnCorrectAnswer();
  void OnWrongAnswer();
  // The camera lets go where it stands, and the contestant sinks away from it.
  void OnLoseMatch() override;
};

}  // namespace quizdown
