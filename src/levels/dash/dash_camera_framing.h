#pragma once
#include <array>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "presentation/band_framing.h"
#include "presentation/names_off_text.h"

namespace platform {
class Transform;
class VirtualCamera;
class WorldText;
}  // namespace platform

namespace quizdown {

class DashCameraFocus;
class DoorsBehavior;

// Frames play's camera in a dash level for the shape of the screen: from where the camera stands (behind
// the player, following the focus), it turns and narrows or widens its view so that the door row and the
// question board of the segment ahead sit in the open band below the round display, every door whole,
// and the player stays in view. On a tall narrow screen the view widens to keep the outer doors; on a wide
// one it narrows, so the answers read as large as the screen allows. It also shows only the question board
// of the segment ahead: a later one would show through behind it, a passed one stand before the camera;
// and it hides a runner's name label while, on screen, it would lie over that board or its doors, over the
// round display or over a name kept before it (ShowUncrowdedNames).
class DashCameraFraming : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::VirtualCamera> vcam;  // its follow target is the focus; its aim is set here
  platform::Ref<DashCameraFocus> focus;
  platform::Ref<platform::Transform> player;
  std::vector<platform::Ref<platform::UiRect>> keepClearOfPanels;  // no name behind them while shown
  // The course, in a segment's own frame.
  float doorZ = 46;                              // the door frames
  float doorLeft = -4.5f, doorRight = 7.5f;      // outer faces of the end posts
  float doorTop = 5.5f;                          // top of the letter badges
  float boardZ = 46.3f;
  float boardLeft = -4.7f, boardRight = 7.7f, boardBottom = 5.7f, boardTop = 8.3f;
  float playerHeight = 2.5f;                     // feet to the top of the name label
  float playerHalfWidth = 0.45f;                 // half the width of the body or of its name, whichever is wider
  // Canvas units kept clear: the round display's band at the top (the safe area's top is added), the
  // ready caption's at the bottom, and a margin at the sides and below the player.
  float topClear = 200, bottomClear = 270, sideClear = 24, playerBottomClear = 40;
  float minPitch = 0, maxPitch = 50;
  float minFieldOfView = 12, maxFieldOfView = 80;
  float narrowingSeconds = 0.35f;  // real seconds to ease into a narrower view; wider views are taken at once
  // World units before its doors from which the segment ahead must be read: time to read and still steer
  // to any door. Once steering locks (segment-local z) there is nothing left to choose.
  float readFrom = 20;
  float steerLockZ = 40;

  void LateUpdate() override;
  // The names, placed on the view the camera shows this frame.
  void CameraPlaced() override;

  // The segment whose doors are ahead of the player, or null once past the last.
  DoorsBehavior* SegmentAhead() const;
  // What is framed for a segment whose origin is at `segmentOrigin`.
  std::array<platform::Vec3, 8> DoorAndBoardCorners(platform::Vec3 segmentOrigin) const;

 private:
  void GatherSegments();
  void ShowOnlyTheBoardAhead(const DoorsBehavior* ahead);
  void KeepNamesOffTheBoard(const DoorsBehavior* ahead);
  // Marks the question and answers of the segment ahead as read now, from readFrom until steering locks.
  void MarkWhatIsReadNow(const DoorsBehavior* ahead);

  std::vector<platform::Ref<DoorsBehavior>> segments_;  // along the course
  std::vector<platform::Ref<platform::WorldText>> names_;  // the runners' labels
  ScreenRects clear_, kept_;  // this frame's, room kept
  std::vector<std::pair<float, platform::WorldText*>> order_;
  std::vector<BandPoint> points_;  // this frame's, kept so a frame allocates nothing
  bool posed_ = false;
  float pitch_ = 0;
  float fieldOfView_ = 60;
};

}  // namespace quizdown
