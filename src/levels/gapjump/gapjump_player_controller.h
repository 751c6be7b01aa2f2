#pragma once
#include <string>

#include "levels/dash/finish.h"
#include "levels/gapjump/gapjump_runner.h"

namespace quizdown {

// The player's runner in a gap-jump level: runs on its own, stops at each gap, and jumps when the player
// has typed the right answer into the segment's field.
class GapJumpPlayerController : public GapJumpRunner, public GapJumpFinishPlayer {
 public:
  bool canMove = false;
  std::string correctAnswer;  // kept for scene data; nothing reads it

  void Start() override;

  void StartRound();
  // Crossed the finish line: stops there.
  void FinishedLevel() override;
  // Beaten: movement stops for good.
  void OnLostRound();

 protected:
  bool MovesNow() const override { return hasStarted && canMove && !isJumping; }
  bool FeelsLanding() const override { return true; }
};

}  // namespace quizdown
