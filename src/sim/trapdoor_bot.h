#pragma once
#include "platform/math.h"
#include "platform/ref.h"
#include "sim/level_bot.h"

namespace quizdown {

class TrapDoorsBehavior;

// Reads the question and the answers on the doors, picks a door and drags the player's contestant onto
// its middle like a thumb on a joystick, slowing with shorter drags as it nears, then lets go and stays.
class TrapDoorBot : public LevelBot {
 public:
  explicit TrapDoorBot(LevelKind& round);
  void Play(BotTurn& turn) override;

  int chosenDoor() const { return chosenDoor_; }

 private:
  void ChooseDoor(BotTurn& turn);

  platform::Ref<TrapDoorsBehavior> round_;
  int chosenDoor_ = -1;
  platform::Vec3 target_{0};
  double steerFrom_ = 0;  // game time
  float lastDistance_ = 0;
};

}  // namespace quizdown
