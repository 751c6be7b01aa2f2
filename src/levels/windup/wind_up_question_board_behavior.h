#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/ray.h"
#include "platform/ref.h"
#include "questions/question.h"

namespace platform {
class Animator;
class Transform;
class WorldText;
}  // namespace platform

namespace quizdown {

class WindUpArrowBehavior;
class VerdictMark;

// The dial board: the question, four answers around a dial, and the arrow the player turns by pressing
// anywhere and dragging round the dial's centre. A release judges the answer under the arrow's tip: the
// right one flashes green and scores, a wrong one flashes red and the player may turn again.
class WindUpQuestionBoardBehavior : public platform::Component {
 public:
  static constexpr float correctInDur = 0.04f;
  static constexpr float correctHoldDur = 0.3f;
  static constexpr float correctOutDur = 0.06f;
  static constexpr float hideDelayAfterCorrect = 0.361f;
  static constexpr float punchScale = 1.03f;
  static constexpr float hapticDragDistance = 1.2f;  // degrees of turn in a frame that give a tick
  static constexpr float rayRange = 1000.0f;
  static constexpr int questionCharsPerLine = 26;

  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::WorldText> tQuestion;
  std::vector<platform::Ref<platform::WorldText>> answerTexts;
  platform::Ref<platform::Transform> arrowParent;
  platform::Ref<WindUpArrowBehavior> arrowHitbox;
  platform::Ref<VerdictMark> verdict;  // the tick or cross and word of the answer judged last
  platform::Ref<platform::Transform> dummyPointer;
  unsigned planeLayer = 0;

  QuestionRef currentQuestion;
  int currentCorrectAnswerIndex = -1;
  bool canDrag = false;
  bool mouseDown = false;
  bool isShowing = false;
  bool canCheckAnswer = false;
  platform::Quat startRotation{1, 0, 0, 0};
  platform::Color answerStartColor;
  float lastDragRot = 0;
  platform::RaycastHit hit;
  float discOffset = 0;
  float dummyOffset = 0;

  void Start() override;
  void Update() override;

  void SetQuestion(QuestionRef question);
  void Hide();

 private:
  void Show();
  void MouseDown();
  void MouseDrag();
  bool CastPointerRay();
  void CheckSelectedAnswer();
  void GotCorrectAnswer();
  void GotWrongAnswer(int answerIndex);
  platform::Routine _AnimateCorrectAnswer(platform::Ref<platform::WorldText> text);
  platform::Routine _AnimateIncorrectAnswer(platform::Ref<platform::WorldText> text);
  platform::Routine _Flash(platform::Ref<platform::WorldText> text, platform::Color flash, platform::Color back);
};

}  // namespace quizdown
