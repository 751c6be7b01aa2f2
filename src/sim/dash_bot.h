#pragma once
#include "platform/ref.h"
#include "sim/level_bot.h"

namespace quizdown {

class DashRace;
class DoorsBehavior;

// Reads the question of the segment ahead and drags its runner into a door's lane, then lets go so the
// runner settles on the lane centre by itself.
class DashBot : public LevelBot {
 public:
  explicit DashBot(LevelKind& race);
  void Play(BotTurn& turn) override;

 private:
  void ChooseDoor(BotTurn& turn, const DoorsBehavior& segment);

  platform::Ref<DashRace> race_;
  platform::Ref<DoorsBehavior> segment_;
  int chosenDoor_ = -1;
  float laneX_ = 0;
  double steerFrom_ = 0;  // game time
  float lastX_ = 0;       // the runner's x a frame ago, while a drag holds
  int stillFrames_ = 0;   // frames it has not moved since
  bool courseDone_ = false;  // every segment's doors are behind the runner
};

}  // namespace quizdown
