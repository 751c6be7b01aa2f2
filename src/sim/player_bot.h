#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace quizdown {

class DashPlayerController;
class DoorsBehavior;

// Plays the player's part as a person would, through the pointer only: on the menu it picks a country when
// asked and presses play; in a dash round it reads the question and drags its runner into a door lane,
// the right door with the chance `skill`; on the end panel it presses next, or the menu button after a
// loss. Lives across scene loads. All its draws come from the world's seeded random.
class PlayerBot : public platform::Component {
 public:
  double skill = 1.0;         // chance of taking the right door
  bool guessDoors = false;    // takes any door, each as likely, instead
  int matchesToStart = 0;     // presses play on the menu while this is above 0, counting it down
  float reactionDelay = 0.6f;  // game seconds from seeing a segment's doors to the first drag
  float panelDelay = 0.4f;     // real seconds a shown button is looked at before it is pressed

  static constexpr int dragFrames = 8;  // frames a drag takes to reach its end

  void Awake() override;
  void Update() override;

  // The door it has chosen for the segment ahead, for tests and reports; -1 before it has chosen.
  int chosenDoor() const { return chosenDoor_; }
  // Doors chosen so far, and how many of them were right.
  int doorsChosen() const { return doorsChosen_; }
  int rightDoorsChosen() const { return rightDoorsChosen_; }

 private:
  enum class Pointer { Idle, Tapping, Dragging, Holding };

  void PlayDash(DashPlayerController& player);
  void ChooseDoor(const DoorsBehavior& segment);
  void UseMenu();
  void UseEndPanel();
  // Taps the button when it is the one a finger would hit at its middle; false when something else is.
  bool TapWhenReachable(platform::Button& button);
  void RunPointer();

  Pointer pointer_ = Pointer::Idle;
  platform::Vec2 pressAt_{0};
  platform::Vec2 dragTo_{0};
  int dragFrame_ = 0;
  platform::Ref<DoorsBehavior> segment_;
  int chosenDoor_ = -1;
  float laneX_ = 0;
  double steerFrom_ = 0;  // game time
  float lastX_ = 0;       // the runner's x a frame ago, while a drag holds
  int stillFrames_ = 0;   // frames it has not moved since
  int doorsChosen_ = 0;
  int rightDoorsChosen_ = 0;
  platform::Ref<platform::GameObject> seenButton_;
  double seenSince_ = 0;  // real time
  std::string scene_;
  bool menuSeen_ = false;  // the loaded scene is the menu: leaving it means a match has started
};

}  // namespace quizdown
