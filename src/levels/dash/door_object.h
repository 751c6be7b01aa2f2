#pragma once
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace platform {
class Animator;
class BoxCollider;
class GameObject;
class WorldText;
}  // namespace platform

namespace quizdown {

class DoorsBehavior;

// One door of a dash segment: shows an answer, lets runners through its trigger volume and owns the
// floor behind it, which is narrowed and slowing when the answer is wrong.
class DoorObject : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;  // plays "DoorAnim"
  platform::Ref<platform::WorldText> answer;   // the label
  platform::Ref<platform::GameObject> ground;  // box collider and speed surface behind the door
  bool isOpened = false;
  platform::Ref<DoorsBehavior> dm;  // set by the segment on its first frame

  static constexpr float doorCloseDelay = 3.55f;  // game seconds after an entry
  static constexpr float badGroundScaleX = 0.5f;
  static constexpr float badGroundSlowMultiplier = 0.62f;
  static constexpr int labelCharsPerLine = 11;

  // Shows `text` on the label (broken into lines that fit the door); ShownAnswer gives it back whole.
  void SetAnswer(const std::string& text);
  const std::string& ShownAnswer() const { return shownAnswer_; }
  // The floor behind a wrong answer: half as wide and slowing.
  void SetBadGround();

  void OnTriggerEnter(platform::BoxCollider& other) override;

 private:
  platform::Routine _CloseAfterDelay();
  std::string shownAnswer_;
};

}  // namespace quizdown
