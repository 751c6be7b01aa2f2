#include "sim/dash_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "levels/dash/dash_player_controller.h"
#include "levels/dash/dash_race.h"
#include "levels/dash/door_object.h"
#include "levels/dash/doors_behavior.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/world.h"
#include "sim/bot_hand.h"

namespace quizdown {

namespace {

constexpr float kLaneTolerance = 0.08f;    // further off its lane than this, the runner is dragged over
constexpr float kReleaseTolerance = 0.03f;  // this close, the finger lets go
constexpr float kSettled = 0.002f;          // a runner moving less than this a frame ...
constexpr int kStillFrames = 6;             // ... for this many frames has stopped
const platform::Vec2 kThumb{0.5f, 0.3f};    // where on the screen a drag starts, as a share of its size

// The segment whose doors are the nearest ahead of z.
DoorsBehavior* NextSegment(platform::World& world, float z) {
  DoorsBehavior* next = nullptr;
  float nextDoorZ = std::numeric_limits<float>::infinity();
  world.ForEachObjectOfType<DoorsBehavior>([&](DoorsBehavior* segment) {  // from the kind's index, no allocation
    if (segment->doors.empty() || !segment->doors.front()) return;
    const float doorZ = segment->doors.front()->transform().position().z;
    if (doorZ > z && doorZ < nextDoorZ) {
      next = segment;
      nextDoorZ = doorZ;
    }
  });
  return next;
}

}  // namespace

DashBot::DashBot(LevelKind& race) : race_(dynamic_cast<DashRace*>(&race)) {}

void DashBot::Play(BotTurn& turn) {
  BotHand& hand = turn.hand;
  DashPlayerController* player = race_ ? race_->dashPlayer.Get() : nullptr;
  // Nothing to steer before the start, while the tutorial holds the game, or once the round is over.
  if (!player || !player->hasStarted || player->hasLost || turn.world.time().timeScale == 0) return;

  const platform::Vec3 at = player->transform().position();
  // The segment ahead changes only when the runner passes its doors: look again only then.
  if (courseDone_) return;
  const bool passed = !segment_ || segment_->doors.empty() || !segment_->doors.front() ||
                      segment_->doors.front()->transform().position().z <= at.z;
  if (passed) {
    DoorsBehavior* next = NextSegment(turn.world, at.z);
    if (!next) {
      courseDone_ = true;
      segment_.Reset();
      hand.Release();
      return;
    }
    segment_ = next;
    ChooseDoor(turn, *next);
    steerFrom_ = turn.world.time().time + turn.choices.reactionDelay;
  }
  if (chosenDoor_ < 0) {
    hand.Release();
    return;
  }
  // Locked before the doors: the runner takes the nearest lane by itself. The finger lets go once it is
  // there, so the glide that follows a release has nothing left to pull off the lane.
  if (!player->detectMouseInput) {
    if (std::abs(player->targetX - at.x) < kReleaseTolerance) hand.Release();
    return;
  }
  if (turn.world.time().time < steerFrom_) return;

  const float off = laneX_ - at.x;
  if (hand.idle()) {
    if (std::abs(off) <= kLaneTolerance) return;
    const float halfRange = DashPlayerController::xDragRange / 2;
    const float units = std::clamp(off / (DashPlayerController::maxX - DashPlayerController::minX) * halfRange,
                                   -halfRange, halfRange);
    const float pixels = platform::CanvasToScreen(turn.world, {units, 0}).x;
    // Centred on the thumb's place, so that even the longest drag stays on the screen.
    const platform::Vec2 from = turn.world.screenSize() * kThumb - platform::Vec2(pixels / 2, 0);
    hand.Drag(from, from + platform::Vec2(pixels, 0));
    lastX_ = at.x;
    stillFrames_ = 0;
    return;
  }
  if (hand.holding()) {
    // Let go once on the lane, or when the runner has stopped short of it (and drag again). Some frames
    // have no physics step, so stopped means still for several frames.
    stillFrames_ = std::abs(at.x - lastX_) < kSettled ? stillFrames_ + 1 : 0;
    if (std::abs(off) < kReleaseTolerance || stillFrames_ >= kStillFrames) hand.Release();
  }
  lastX_ = at.x;
}

void DashBot::ChooseDoor(BotTurn& turn, const DoorsBehavior& segment) {
  chosenDoor_ = -1;
  const int count = static_cast<int>(segment.doors.size());
  if (count == 0) return;
  int right = -1;
  if (segment.question)
    for (int i = 0; i < count; ++i) {
      const auto& door = segment.doors[static_cast<size_t>(i)];
      if (door && door->ShownAnswer() == segment.question->GetCorrectAnswer()) right = i;
    }
  const int pick = PickAnswer(turn.world.random(), count, right, turn.choices);
  const auto& door = segment.doors[static_cast<size_t>(pick)];
  if (!door) return;
  chosenDoor_ = pick;
  laneX_ = door->transform().position().x;
  ++turn.tally.answered;
  if (pick == right) ++turn.tally.right;
}

}  // namespace quizdown
