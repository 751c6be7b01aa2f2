#pragma once
#include <vector>

#include "match/course_segment.h"
#include "platform/ref.h"
#include "questions/question.h"

namespace platform {
class BoxCollider;
class GameObject;
class WorldText;
}  // namespace platform

namespace quizdown {

class DoorObject;

// A door segment of the dash course: poses one multiple-choice question over 2, 3 or 4 doors, narrows
// and slows the floor behind every wrong door, may carry a speed pad, and hands the question to every AI
// runner that enters it.
class DoorsBehavior : public CourseSegment {
 public:
  std::vector<platform::Ref<DoorObject>> doors;  // template data, in their fixed order
  QuestionRef question;                          // drawn on the first frame
  platform::Ref<platform::WorldText> questionText;  // its parent object is the question panel
  float length = 0;                                 // along +z; template data
  platform::Ref<platform::GameObject> speederObject;
  platform::Ref<platform::GameObject> goodText;  // hidden in the template
  platform::Ref<platform::GameObject> badText;

  static constexpr int speederShownBelow = 90;  // of a draw 0..99: the pad shows one time in ten less
  static constexpr float speederLaneStep = 3.0f;
  static constexpr int speederMinLane = -1;
  static constexpr int speederMaxLane = 2;
  static constexpr float speederMinZ = -2.0f;
  static constexpr float speederMaxZ = 10.0f;
  static constexpr int questionCharsPerLine = 30;

  float SegmentLength() const override { return length; }

  void Start() override;
  void OnTriggerEnter(platform::BoxCollider& other) override;

  // The question panel goes once the player has passed a door.
  void HideQuestionPanel();

 private:
  void ShuffleAnswersOntoDoors();
  void PlaceSpeeder();
};

}  // namespace quizdown
