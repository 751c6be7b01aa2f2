#include "sim/player_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "levels/dash/dash_player_controller.h"
#include "levels/dash/dash_race.h"
#include "levels/dash/door_object.h"
#include "levels/dash/doors_behavior.h"
#include "match/end_game_panel.h"
#include "match/game_manager.h"
#include "match/game_ui.h"
#include "menu/menu_manager.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"

namespace quizdown {

namespace {

constexpr float kLaneTolerance = 0.08f;    // further off its lane than this, the runner is dragged over
constexpr float kReleaseTolerance = 0.03f;  // this close, the finger lets go
constexpr float kSettled = 0.002f;          // a runner moving less than this a frame ...
constexpr int kStillFrames = 6;             // ... for this many frames has stopped
const platform::Vec2 kThumb{0.5f, 0.3f};    // where on the screen a drag starts, as a share of its size

bool Within(const platform::GameObject& object, const platform::GameObject& root) {
  for (const platform::Transform* t = &object.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

DashPlayerController* DashPlayer() {
  GameManager* director = GameManager::Instance.Get();
  if (!director || !director->levelKind) return nullptr;
  auto* race = dynamic_cast<DashRace*>(director->levelKind.Get());
  return race ? race->dashPlayer.Get() : nullptr;
}

}  // namespace

void PlayerBot::Awake() { world().DontDestroyOnLoad(gameObject()); }

void PlayerBot::Update() {
  platform::Input& input = world().input();
  if (world().sceneName() != scene_) {
    // Leaving the menu for a level is a match begun.
    if (menuSeen_ && matchesToStart > 0) --matchesToStart;
    menuSeen_ = false;
    scene_ = world().sceneName();
    if (pointer_ != Pointer::Idle) input.QueuePointerUp(pressAt_);
    pointer_ = Pointer::Idle;
    segment_.Reset();
    chosenDoor_ = -1;
    seenButton_.Reset();
  }
  RunPointer();
  if (pointer_ == Pointer::Tapping) return;

  if (MenuManager::Instance) {
    menuSeen_ = true;
    UseMenu();
    return;
  }
  GameManager* director = GameManager::Instance.Get();
  if (director && director->isPaused) {
    if (pointer_ != Pointer::Idle) {
      input.QueuePointerUp(pressAt_);
      pointer_ = Pointer::Idle;
      return;
    }
    UseEndPanel();
    return;
  }
  if (DashPlayerController* player = DashPlayer()) PlayDash(*player);
}

void PlayerBot::RunPointer() {
  platform::Input& input = world().input();
  switch (pointer_) {
    case Pointer::Tapping:
      input.QueuePointerUp(pressAt_);
      pointer_ = Pointer::Idle;
      break;
    case Pointer::Dragging: {
      ++dragFrame_;
      const float f = std::min(1.0f, static_cast<float>(dragFrame_) / static_cast<float>(dragFrames));
      input.QueuePointerMove(pressAt_ + (dragTo_ - pressAt_) * f);
      if (dragFrame_ >= dragFrames) pointer_ = Pointer::Holding;
      break;
    }
    case Pointer::Idle:
    case Pointer::Holding: break;
  }
}

void PlayerBot::PlayDash(DashPlayerController& player) {
  platform::Input& input = world().input();
  auto release = [&] {
    if (pointer_ == Pointer::Idle) return;
    input.QueuePointerUp(pressAt_);
    pointer_ = Pointer::Idle;
  };
  // Nothing to steer before the start, while the tutorial holds the game, or once the round is over.
  if (!player.hasStarted || player.hasLost || world().time().timeScale == 0) return;

  const platform::Vec3 at = player.transform().position();
  DoorsBehavior* next = nullptr;
  float nextDoorZ = std::numeric_limits<float>::infinity();
  world().ForEachObjectOfType<DoorsBehavior>([&](DoorsBehavior* segment) {
    if (segment->doors.empty() || !segment->doors.front()) return;
    const float doorZ = segment->doors.front()->transform().position().z;
    if (doorZ > at.z && doorZ < nextDoorZ) {
      next = segment;
      nextDoorZ = doorZ;
    }
  });
  if (!next) {
    release();
    return;
  }
  if (segment_.Get() != next) {
    segment_ = next;
    ChooseDoor(*next);
    steerFrom_ = world().time().time + reactionDelay;
  }
  if (chosenDoor_ < 0) {
    release();
    return;
  }
  // Locked before the doors: the runner takes the nearest lane by itself. The finger lets go once it is
  // there, so the glide that follows a release has nothing left to pull off the lane.
  if (!player.detectMouseInput) {
    if (std::abs(player.targetX - at.x) < kReleaseTolerance) release();
    return;
  }
  if (world().time().time < steerFrom_) return;

  const float off = laneX_ - at.x;
  if (pointer_ == Pointer::Idle) {
    if (std::abs(off) <= kLaneTolerance) return;
    const float halfRange = DashPlayerController::xDragRange / 2;
    const float pixels = std::clamp(off / (DashPlayerController::maxX - DashPlayerController::minX) * halfRange,
                                    -halfRange, halfRange);
    pressAt_ = world().screenSize() * kThumb;
    dragTo_ = pressAt_ + platform::Vec2(pixels, 0);
    dragFrame_ = 0;
    input.QueuePointerDown(pressAt_);
    pointer_ = Pointer::Dragging;
    lastX_ = at.x;
    stillFrames_ = 0;
    return;
  }
  if (pointer_ == Pointer::Holding) {
    // Let go once on the lane, or when the runner has stopped short of it (and drag again). Some frames
    // have no physics step, so stopped means still for several frames.
    stillFrames_ = std::abs(at.x - lastX_) < kSettled ? stillFrames_ + 1 : 0;
    if (std::abs(off) < kReleaseTolerance || stillFrames_ >= kStillFrames) release();
  }
  lastX_ = at.x;
}

void PlayerBot::ChooseDoor(const DoorsBehavior& segment) {
  chosenDoor_ = -1;
  const int count = static_cast<int>(segment.doors.size());
  if (count == 0) return;
  int right = -1;
  if (segment.question)
    for (int i = 0; i < count; ++i) {
      const auto& door = segment.doors[static_cast<size_t>(i)];
      if (door && door->ShownAnswer() == segment.question->GetCorrectAnswer()) right = i;
    }
  platform::Random& random = world().random();
  int pick;
  if (guessDoors || right < 0 || count == 1) {
    pick = random.Range(0, count);
  } else if (skill >= 1 || (skill > 0 && random.Range(0.0f, 1.0f) < static_cast<float>(skill))) {
    pick = right;
  } else {
    pick = random.Range(0, count - 1);
    if (pick >= right) ++pick;  // every wrong door as likely
  }
  const auto& door = segment.doors[static_cast<size_t>(pick)];
  if (!door) return;
  chosenDoor_ = pick;
  laneX_ = door->transform().position().x;
  ++doorsChosen_;
  if (pick == right) ++rightDoorsChosen_;
}

bool PlayerBot::TapWhenReachable(platform::Button& button) {
  auto* rect = button.gameObject().GetComponent<platform::UiRect>();
  if (!rect || !button.IsInteractable()) return false;
  const auto corners = rect->CanvasCorners();
  const platform::Vec2 middle = (corners[0] + corners[2]) * 0.5f;
  const platform::GameObject* hit = world().ui().HitTest(middle);
  if (!hit || !Within(*hit, button.gameObject())) return false;
  const double now = world().time().unscaledTime;
  if (seenButton_.Get() != &button.gameObject()) {
    seenButton_ = &button.gameObject();
    seenSince_ = now;
  }
  if (now - seenSince_ < panelDelay) return true;
  pressAt_ = platform::CanvasToScreen(world(), middle);
  world().input().QueuePointerDown(pressAt_);
  pointer_ = Pointer::Tapping;
  seenButton_.Reset();
  return true;
}

void PlayerBot::UseMenu() {
  if (world().sceneLoadPending() || pointer_ != Pointer::Idle) return;
  MenuManager& menu = *MenuManager::Instance;
  if (menu.countrySelector && menu.countrySelector->activeInHierarchy()) {
    // A fresh player is asked for a country first: any flag on the page will do.
    for (platform::Button* cell : menu.countrySelector->GetComponentsInChildren<platform::Button>())
      if (cell->gameObject().name().rfind("Country ", 0) == 0 && TapWhenReachable(*cell)) return;
    return;
  }
  if (matchesToStart <= 0) return;
  for (platform::Button* button : world().FindObjectsOfType<platform::Button>())
    if (button->gameObject().name() == "Play") {
      TapWhenReachable(*button);
      return;
    }
}

void PlayerBot::UseEndPanel() {
  GameUi* ui = GameUi::Instance.Get();
  if (!ui || pointer_ != Pointer::Idle) return;
  // Beaten: the lose content covers the panel and offers only the way back to the menu.
  if (ui->cgLose && ui->cgLose->alpha > 0.5f) {
    for (platform::Button* button : ui->cgLose->gameObject().GetComponentsInChildren<platform::Button>())
      if (TapWhenReachable(*button)) return;
    return;
  }
  if (!ui->endGamePanel || !ui->endGamePanel->activeInHierarchy() || !ui->endPanel || !ui->endPanel->bNext) return;
  platform::Transform& next = *ui->endPanel->bNext;
  // Pressed once it has popped in and settled.
  if (std::abs(next.localScale().x - 1.0f) > 0.01f) return;
  if (auto* button = next.gameObject().GetComponent<platform::Button>()) TapWhenReachable(*button);
}

}  // namespace quizdown
