#include "levels/dash/dash_camera_framing.h"

#include <algorithm>
#include <cmath>

#include "levels/dash/dash_camera_focus.h"
#include "levels/dash/door_object.h"
#include "levels/dash/doors_behavior.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "presentation/band_framing.h"
#include "presentation/nameplate_face_camera.h"
#include "presentation/names_off_text.h"

namespace quizdown {

using platform::Vec3;

void DashCameraFraming::GatherSegments() {
  // The course is built on the level's first frame and stays: one search, then kept.
  segments_.clear();
  for (DoorsBehavior* s : world().FindObjectsOfType<DoorsBehavior>()) segments_.emplace_back(s);
  names_.clear();
  for (NameplateFaceCamera* plate : world().FindObjectsOfType<NameplateFaceCamera>())
    if (auto* text = plate->gameObject().GetComponent<platform::WorldText>()) names_.emplace_back(text);
  std::sort(segments_.begin(), segments_.end(),
            [](const auto& a, const auto& b) { return a->transform().position().z < b->transform().position().z; });
}

DoorsBehavior* DashCameraFraming::SegmentAhead() const {
  if (!player) return nullptr;
  const float z = player->position().z;
  for (const auto& s : segments_)
    if (s && s->transform().position().z + doorZ > z) return s.Get();
  return nullptr;
}

std::array<Vec3, 8> DashCameraFraming::DoorAndBoardCorners(Vec3 o) const {
  return {o + Vec3(doorLeft, 0, doorZ),          o + Vec3(doorRight, 0, doorZ),
          o + Vec3(doorLeft, doorTop, doorZ),    o + Vec3(doorRight, doorTop, doorZ),
          o + Vec3(boardLeft, boardBottom, boardZ), o + Vec3(boardRight, boardBottom, boardZ),
          o + Vec3(boardLeft, boardTop, boardZ),    o + Vec3(boardRight, boardTop, boardZ)};
}

void DashCameraFraming::ShowOnlyTheBoardAhead(const DoorsBehavior* ahead) {
  // A board passed would stand huge between the camera and the player; one further on would show through
  // behind the one to read.
  for (const auto& s : segments_) {
    platform::WorldText* question = s ? s->questionText.Get() : nullptr;
    platform::Transform* board = question ? question->transform().parent() : nullptr;
    if (!board) continue;
    const bool show = s.Get() == ahead;
    if (board->gameObject().activeSelf() != show) board->gameObject().SetActive(show);
  }
}

void DashCameraFraming::MarkWhatIsReadNow(const DoorsBehavior* ahead) {
  const float z = player ? player->position().z : 0;
  for (const auto& s : segments_) {
    if (!s) continue;
    const float local = z - s->transform().position().z;
    const bool now = s.Get() == ahead && local >= doorZ - readFrom && local < steerLockZ;
    if (s->questionText) s->questionText->mustRead = now;
    for (const auto& door : s->doors)
      if (door && door->answer) door->answer->mustRead = now;
  }
}

void DashCameraFraming::KeepNamesOffTheBoard(const DoorsBehavior* ahead) {
  platform::Camera* camera = platform::Camera::Main(world());
  platform::Vec2 low(1e9f), high(-1e9f);
  if (ahead && camera)
    for (const Vec3& corner : DoorAndBoardCorners(ahead->transform().position())) {
      const platform::Vec2 p = camera->WorldToScreenPoint(corner);
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
  clear_.clear();
  if (ahead && camera) clear_.emplace_back(low, high);
  AddRoundDisplayBands(world(), topClear, bottomClear, clear_);
  AddShownPanels(keepClearOfPanels, clear_);
  ShowUncrowdedNames(names_, clear_, order_, kept_);
}

void DashCameraFraming::CameraPlaced() {
  if (!vcam || !player || segments_.empty()) return;
  KeepNamesOffTheBoard(SegmentAhead());
}

void DashCameraFraming::LateUpdate() {
  if (!vcam || !player) return;
  if (segments_.empty()) GatherSegments();
  if (focus) focus->LateUpdate();  // the camera's place follows the focus: have it where it is this frame
  DoorsBehavior* ahead = SegmentAhead();
  ShowOnlyTheBoardAhead(ahead);
  MarkWhatIsReadNow(ahead);

  const platform::Vec2 screen = world().screenSize();
  const platform::Vec2 canvas = platform::CanvasSize(world());
  if (screen.x <= 0 || screen.y <= 0 || canvas.y <= 0) return;
  const float aspect = screen.x / screen.y;
  const platform::SafeAreaInset& safe = world().ui().safeAreaInset;
  ScreenBand read;
  read.top = (topClear + safe.top) / canvas.y;
  read.bottom = (bottomClear + safe.bottom) / canvas.y;
  read.sides = (sideClear + std::max(safe.left, safe.right)) / canvas.x;
  // The player needs only to be in view, to steer; the edge of the screen will do.
  // Its body and name whole inside the safe area, in the outer lanes too.
  ScreenBand runner;
  runner.top = 0.02f + safe.top / canvas.y;
  runner.bottom = (playerBottomClear + safe.bottom) / canvas.y;
  runner.sides = read.sides;

  std::vector<BandPoint>& points = points_;
  points.clear();
  const Vec3 p = player->position();
  // Its head clear of the caption at the bottom, so the player always finds it.
  ScreenBand head = runner;
  head.bottom = read.bottom;
  for (float dx : {-playerHalfWidth, playerHalfWidth}) {
    points.push_back({p + Vec3(dx, 0, 0), runner});
    points.push_back({p + Vec3(dx, playerHeight, 0), head});
  }
  if (ahead)
    for (const Vec3& corner : DoorAndBoardCorners(ahead->transform().position())) points.push_back({corner, read});

  // Where the camera will stand this frame: its damped follow closes the same share of the gap.
  Vec3 eye = vcam->WantedPosition();
  if (posed_ && vcam->followDamping > 0) {
    const float dt = world().time().unscaledDeltaTime;
    eye = vcam->position() + (eye - vcam->position()) * (1 - std::exp(-dt / vcam->followDamping));
  }
  float targetPitch = pitch_, targetFov = fieldOfView_;
  if (ahead || !posed_) {
    const BandFit fit = FitPointsInBand(points, eye, aspect, minPitch, maxPitch, minFieldOfView, maxFieldOfView);
    targetPitch = fit.pitchDegrees;
    targetFov = fit.fieldOfView;
  }
  // Past the last doors the view holds until the finish camera takes over.
  if (!posed_) {
    pitch_ = targetPitch;
    fieldOfView_ = targetFov;
    posed_ = true;
  } else {
    const float dt = world().time().unscaledDeltaTime;
    const float share = narrowingSeconds > 0 ? 1 - std::exp(-dt / narrowingSeconds) : 1.0f;
    if (targetFov >= fieldOfView_) {
      // Widening and the turn that goes with it at once, or a door would be cut off for a moment.
      fieldOfView_ = targetFov;
      pitch_ = targetPitch;
    } else {
      fieldOfView_ += (targetFov - fieldOfView_) * share;
      pitch_ += (targetPitch - pitch_) * share;
      // On the way the view may not narrow past what holds everything at the pitch it has reached: when
      // the next doors come up the turn towards them would otherwise carry their board under the round
      // display for a moment.
      if (ahead)
        fieldOfView_ = std::clamp(std::max(fieldOfView_, FieldOfViewToHold(points, eye, aspect, pitch_)), minFieldOfView,
                                  std::max(minFieldOfView, maxFieldOfView));
    }
  }
  vcam->lookAt = {};
  vcam->fieldOfView = fieldOfView_;
  const float a = glm::radians(pitch_);
  vcam->transform().SetRotation(platform::VirtualCamera::LookRotation({0, -std::sin(a), std::cos(a)}));
}

}  // namespace quizdown
