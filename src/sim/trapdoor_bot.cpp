#include "sim/trapdoor_bot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "levels/trapdoor/trap_door_player_controller.h"
#include "levels/trapdoor/trap_doors_behavior.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/world.h"
#include "sim/bot_hand.h"

namespace quizdown {

namespace {

constexpr float kArrived = 0.35f;     // this near the door's middle the finger lets go and stays
constexpr float kSlowFrom = 1.5f;     // nearer than this the drags get shorter, so it walks slower
constexpr float kSlowestShare = 0.3f;  // of the full-speed drag
constexpr float kOvershoot = 1e-3f;   // growing this much a frame, it has passed its closest point
const platform::Vec2 kThumb{0.5f, 0.22f};  // where on the screen a drag starts, as a share of its size

}  // namespace

TrapDoorBot::TrapDoorBot(LevelKind& round) : round_(dynamic_cast<TrapDoorsBehavior*>(&round)) {}

void TrapDoorBot::Play(BotTurn& turn) {
  BotHand& hand = turn.hand;
  TrapDoorsBehavior* round = round_.Get();
  TrapDoorPlayerController* player = round ? round->player.Get() : nullptr;
  // Nothing to do before the clock runs, while the tutorial holds the game, or from the drop on.
  if (!player || !round->isTicking || player->hasLost || player->hasWon || turn.world.time().timeScale == 0) {
    hand.Release();
    return;
  }
  if (chosenDoor_ < 0) {
    ChooseDoor(turn);
    steerFrom_ = turn.world.time().time + turn.choices.reactionDelay;
    if (chosenDoor_ < 0) return;
  }
  if (turn.world.time().time < steerFrom_) return;

  const platform::Vec3 at = player->transform().position();
  const platform::Vec2 off{target_.x - at.x, target_.z - at.z};
  const float distance = glm::length(off);
  if (hand.idle()) {
    if (distance <= kArrived) return;  // there: stays
    const float share = std::clamp(distance / kSlowFrom, kSlowestShare, 1.0f);
    // Screen right walks along +x, screen up along +z.
    const platform::Vec2 drag = platform::CanvasToScreen(turn.world, off / distance * (player->maxSpeedDragDistance * share));
    const platform::Vec2 from = turn.world.screenSize() * kThumb;
    hand.Drag(from, from + drag);
    lastDistance_ = distance;
    return;
  }
  if (hand.holding() && (distance <= kArrived || distance > lastDistance_ + kOvershoot)) hand.Release();
  lastDistance_ = std::min(lastDistance_, distance);
}

void TrapDoorBot::ChooseDoor(BotTurn& turn) {
  TrapDoorsBehavior& round = *round_;
  const int count = std::min<int>(TrapDoorsBehavior::doorCount, static_cast<int>(round.trapDoorObjects.size()));
  if (count == 0 || !round.currentQuestion) return;
  int right = -1;
  for (int i = 0; i < count; ++i)
    if (round.ShownAnswer(i) == round.currentQuestion->GetCorrectAnswer()) right = i;
  const int pick = PickAnswer(turn.world.random(), count, right, turn.choices);
  const auto& door = round.trapDoorObjects[static_cast<size_t>(pick)];
  if (!door) return;
  chosenDoor_ = pick;
  target_ = door->transform().position();
  ++turn.tally.answered;
  if (pick == right) ++turn.tally.right;
}

}  // namespace quizdown
