#pragma once
#include <array>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "presentation/band_framing.h"
#include "presentation/names_off_text.h"

namespace platform {
class CharacterVisual;
struct SafeAreaInset;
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
//
// On a low screen (a phone held sideways) the height, not the width, runs out first: the course's depth,
// from the player's feet up to the board, has to fit between the round display's bands, and the answers
// come out smaller than on a portrait phone of the same short side. There the camera moves from its follow
// offset towards lowOffset (lower, where the depth takes less of the screen's height) as far as it must to
// frame the segment ahead as wide as the reference portrait canvas frames it, taking the player as standing
// readFrom before the doors until it is nearer; the doors' feet, which carry nothing to read, need then only
// be in view. It waits at its given height, which looks over them, while doors just passed still stand
// between it and the player. On a portrait screen nothing of this moves: its width already decides.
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
  // The low end of the way the camera may take from its follow offset on a low screen.
  platform::Vec3 lowOffset{0, 6, -38};
  float downSeconds = 0.15f, upSeconds = 0.6f;  // real seconds to ease down that way and back up it

  void LateUpdate() override;
  // The names, placed on the view the camera shows this frame.
  void CameraPlaced() override;

  // The segment whose doors are ahead of the player, or null once past the last.
  DoorsBehavior* SegmentAhead() const;
  // What is framed for a segment whose origin is at `segmentOrigin`.
  std::array<platform::Vec3, 8> DoorAndBoardCorners(platform::Vec3 segmentOrigin) const;

 private:
  void GatherSegments();
  // Whether a segment's door row stands between those two places along the course.
  bool DoorsBetween(float nearZ, float farZ) const;
  void ShowOnlyTheBoardAhead(const DoorsBehavior* ahead);
  void KeepNamesOffTheBoard(const DoorsBehavior* ahead);
  // Marks the question and answers of the segment ahead as read now, from readFrom until steering locks.
  void MarkWhatIsReadNow(const DoorsBehavior* ahead);
  // Puts the player's arrow away while, on screen, it would cover the question or an answer being read
  // (a grown runner's arrow rises to the signs as it nears them); the ring on the ground still shows it.
  void KeepTheArrowOffWhatIsRead(const DoorsBehavior* ahead);

  // The screen bands: what is read, the runner's feet and its head, the doors' feet.
  struct Bands {
    ScreenBand read, runner, head, doorFeet;
  };
  // What is framed while the runner stands at `runnerAt` with `ahead` before it, into `points`.
  void FramePoints(platform::Vec3 runnerAt, const DoorsBehavior* ahead, const Bands& bands, std::vector<BandPoint>& points) const;
  // Canvas units across that the doors and board of `ahead` span, as `fit` frames them from `eye`.
  float ReadWidth(const DoorsBehavior& ahead, const BandFit& fit, platform::Vec3 eye, float aspect, float canvasWidth) const;
  // The bands for a canvas of that size with those insets.
  Bands BandsFor(platform::Vec2 canvas, const platform::SafeAreaInset& safe) const;
  // How far along the way from the follow offset to lowOffset the camera must stand to frame `ahead` as
  // wide as the reference portrait canvas frames it from the follow offset, with the player where it is
  // or, further off, readFrom before its doors: 0 where the given offset already does, else the least
  // share that does, else 1.
  float ShareToRead(const DoorsBehavior& ahead, const Bands& bands, float aspect, platform::Vec2 canvas,
                    const platform::SafeAreaInset& safe);
  platform::Vec3 OffsetAt(float share) const;

  std::vector<platform::Ref<DoorsBehavior>> segments_;  // along the course
  std::vector<platform::Ref<platform::WorldText>> names_;  // the runners' labels
  ScreenRects clear_, kept_;  // this frame's, room kept
  std::vector<std::pair<float, platform::WorldText*>> order_;
  std::vector<BandPoint> points_;  // this frame's, kept so a frame allocates nothing
  std::vector<BandPoint> readPoints_;  // those seen from readFrom, likewise
  platform::Vec3 givenOffset_{0};  // the follow offset as the scene set it
  float share_ = 0;  // along the way to lowOffset, eased towards the share wanted
  bool shareKept_ = false;
  float shareAsked_[9] = {};  // what the last share wanted was worked out for: it holds while they do
  float shareWanted_ = 0;
  platform::Ref<platform::CharacterVisual> arrowOf_;  // the player's body
  bool posed_ = false;
  float pitch_ = 0;
  float fieldOfView_ = 60;
};

}  // namespace quizdown
