#include "levels/dash/dash_camera_framing.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "levels/dash/dash_camera_focus.h"
#include "levels/dash/door_object.h"
#include "levels/dash/doors_behavior.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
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

bool DashCameraFraming::DoorsBetween(float nearZ, float farZ) const {
  for (const auto& s : segments_)
    if (s && s->transform().position().z + doorZ > nearZ && s->transform().position().z + doorZ < farZ) return true;
  return false;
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

void DashCameraFraming::KeepTheArrowOffWhatIsRead(const DoorsBehavior* ahead) {
  if (!arrowOf_) arrowOf_ = player->gameObject().GetComponent<platform::CharacterVisual>();
  platform::CharacterVisual* body = arrowOf_.Get();
  platform::Camera* camera = platform::Camera::Main(world());
  if (!body) return;
  bool covers = false;
  if (ahead && camera) {
    // The arrow's square as the renderer places it over the player's feet, and as high as it bobs.
    using Visual = platform::CharacterVisual;
    const float heights = body->height * player->lossyScale().y;
    const Vec3 middle = player->TransformPoint(body->offset) + Vec3(0, Visual::kArrowHeight * heights, 0);
    const platform::Vec2 centre = camera->WorldToScreenPoint(middle);
    const float perHeight = camera->WorldToScreenPoint(middle + camera->transform().up() * heights).y - centre.y;
    const float half = Visual::kArrowSize / 2 * perHeight, bob = Visual::kArrowBob * perHeight;
    const auto meets = [&](const platform::WorldText* text) {
      platform::Vec2 a, b;
      return text && text->mustRead && WorldTextScreenRect(*text, &a, &b, kRoomToRead) && a.x < centre.x + half && b.x > centre.x - half &&
             a.y < centre.y + half + bob && b.y > centre.y - half - bob;
    };
    covers = meets(ahead->questionText.Get());
    for (const auto& door : ahead->doors) covers = covers || (door && meets(door->answer.Get()));
  }
  body->arrowShown = !covers;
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

void DashCameraFraming::FramePoints(Vec3 runnerAt, const DoorsBehavior* ahead, const Bands& bands,
                                    std::vector<BandPoint>& points) const {
  points.clear();
  for (float dx : {-playerHalfWidth, playerHalfWidth}) {
    points.push_back({runnerAt + Vec3(dx, 0, 0), bands.runner});
    points.push_back({runnerAt + Vec3(dx, playerHeight, 0), bands.head});
  }
  if (!ahead) return;
  const std::array<Vec3, 8> corners = DoorAndBoardCorners(ahead->transform().position());
  for (size_t i = 0; i < corners.size(); ++i) points.push_back({corners[i], i < 2 ? bands.doorFeet : bands.read});
}

DashCameraFraming::Bands DashCameraFraming::BandsFor(platform::Vec2 canvas, const platform::SafeAreaInset& safe) const {
  Bands bands;
  bands.read.top = (topClear + safe.top) / canvas.y;
  bands.read.bottom = (bottomClear + safe.bottom) / canvas.y;
  bands.read.sides = (sideClear + std::max(safe.left, safe.right)) / canvas.x;
  // The player needs only to be in view, to steer; the edge of the screen will do.
  // Its body and name whole inside the safe area, in the outer lanes too.
  bands.runner.top = 0.02f + safe.top / canvas.y;
  bands.runner.bottom = (playerBottomClear + safe.bottom) / canvas.y;
  bands.runner.sides = bands.read.sides;
  // Its head clear of the caption at the bottom, so the player always finds it.
  bands.head = bands.runner;
  bands.head.bottom = bands.read.bottom;
  // The doors' feet hold nothing to read: on a low screen, in view is enough for them, so that what they
  // carry and the board have the open band.
  bands.doorFeet = canvas.x > canvas.y ? bands.runner : bands.read;
  return bands;
}

float DashCameraFraming::ReadWidth(const DoorsBehavior& ahead, const BandFit& fit, Vec3 eye, float aspect, float canvasWidth) const {
  float left = 1e9f, right = -1e9f;
  for (const Vec3& corner : DoorAndBoardCorners(ahead.transform().position())) {
    platform::Vec2 ndc;
    if (!ProjectForPitch(corner, eye, fit.pitchDegrees, fit.fieldOfView, aspect, &ndc)) return 0;
    left = std::min(left, ndc.x);
    right = std::max(right, ndc.x);
  }
  return (right - left) / 2 * canvasWidth;
}

float DashCameraFraming::ShareToRead(const DoorsBehavior& ahead, const Bands& bands, float aspect, platform::Vec2 canvas,
                                     const platform::SafeAreaInset& safe) {
  const Vec3 at = player->position();
  const float segmentZ = ahead.transform().position().z;
  // Until the segment must be read the player is taken as standing where it must first be read.
  const Vec3 reading(at.x, at.y, std::max(at.z, segmentZ + doorZ - readFrom));
  const float asked[9] = {reading.x, reading.z, segmentZ, aspect, canvas.x, safe.top, safe.bottom, safe.left, safe.right};
  if (shareKept_ && std::equal(std::begin(asked), std::end(asked), std::begin(shareAsked_))) return shareWanted_;
  const Vec3 focused = focus ? focus->FocusFor(reading) : reading;
  const auto widthFrom = [&](const Bands& framed, float screenAspect, float canvasWidth, float share) {
    FramePoints(reading, &ahead, framed, readPoints_);
    const Vec3 eye = focused + OffsetAt(share);
    const BandFit fit = FitPointsInBand(readPoints_, eye, screenAspect, minPitch, maxPitch, minFieldOfView, maxFieldOfView);
    return ReadWidth(ahead, fit, eye, screenAspect, canvasWidth);
  };
  // The portrait phone of this short side: the reference canvas, from the given offset.
  const platform::Vec2 portrait(platform::Canvas::kReferenceWidth, platform::Canvas::kReferenceHeight);
  const float wide = widthFrom(BandsFor(portrait, safe), portrait.x / portrait.y, portrait.x, 0);
  // A hair's slack: the fit's pitch search settles within a per cent of the narrowest view.
  const auto wideEnough = [&](float share) { return widthFrom(bands, aspect, canvas.x, share) >= wide * 0.99f; };
  float share = 0;
  if (!wideEnough(0)) {
    // Further down the way frames wider: halve the step between the last share short and the first enough.
    float low = 0, high = 1;
    if (wideEnough(1))
      for (int i = 0; i < 12; ++i) {
        const float middle = (low + high) / 2;
        (wideEnough(middle) ? high : low) = middle;
      }
    share = high;
  }
  std::copy(std::begin(asked), std::end(asked), std::begin(shareAsked_));
  shareKept_ = true;
  shareWanted_ = share;
  return share;
}

platform::Vec3 DashCameraFraming::OffsetAt(float share) const { return givenOffset_ + (lowOffset - givenOffset_) * share; }

void DashCameraFraming::CameraPlaced() {
  if (!vcam || !player || segments_.empty()) return;
  KeepNamesOffTheBoard(SegmentAhead());
}

void DashCameraFraming::LateUpdate() {
  if (!vcam || !player) return;
  if (segments_.empty()) GatherSegments();
  if (!posed_) givenOffset_ = vcam->followOffset;
  if (focus) focus->LateUpdate();  // the camera's place follows the focus: have it where it is this frame
  DoorsBehavior* ahead = SegmentAhead();
  ShowOnlyTheBoardAhead(ahead);
  MarkWhatIsReadNow(ahead);
  KeepTheArrowOffWhatIsRead(ahead);

  const platform::Vec2 screen = world().screenSize();
  const platform::Vec2 canvas = platform::CanvasSize(world());
  if (screen.x <= 0 || screen.y <= 0 || canvas.y <= 0) return;
  const float aspect = screen.x / screen.y;
  const platform::SafeAreaInset& safe = world().ui().safeAreaInset;
  const Bands bands = BandsFor(canvas, safe);
  // A portrait screen is the reference itself, or taller: its width already decides.
  if (ahead && canvas.x > canvas.y) {
    // Doors just passed stand between the camera and the player until the camera is past them: from its
    // given height it looks over them, so it comes down only once its lowest place is past them too.
    const Vec3 at = player->position();
    const bool doorsInTheWay = DoorsBetween((focus ? focus->FocusFor(at) : at).z + lowOffset.z, at.z);
    const float wanted = doorsInTheWay ? 0.0f : ShareToRead(*ahead, bands, aspect, canvas, safe);
    const float dt = world().time().unscaledDeltaTime;
    // Down the way (larger answers) briskly, back up it gently, over the doors in the way at once.
    const float seconds = wanted > share_ ? downSeconds : upSeconds;
    share_ = posed_ && seconds > 0 && !doorsInTheWay ? share_ + (wanted - share_) * (1 - std::exp(-dt / seconds)) : wanted;
    vcam->followOffset = OffsetAt(share_);
  }
  std::vector<BandPoint>& points = points_;
  FramePoints(player->position(), ahead, bands, points);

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
