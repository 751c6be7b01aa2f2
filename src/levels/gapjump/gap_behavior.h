#pragma once
#include <string>

#include "match/course_segment.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "questions/question.h"

namespace platform {
class Animator;
class BoxCollider;
class GameObject;
class InputField;
class Text;
}  // namespace platform

namespace quizdown {

class GapJumpPlayerController;

// A gap segment of the gap-jump course: a stretch of track that ends at a gap and carries one question.
// The player's runner stops before the gap and is asked it in a text field; every keystroke is tested and
// the right text makes the runner jump. AI runners that stop here get the same question to think about.
class GapBehavior : public CourseSegment {
 public:
  static constexpr int inputFieldCharLimit = static_cast<int>(Question::typedAnswerLimit);
  static constexpr float hideDelayAfterCorrectAnswer = 0.78f;  // real seconds
  static constexpr float tryAgainSeconds = 1.0f;  // real seconds "TRY AGAIN" shows after a wrong answer is confirmed

  // Scene data, but for the question and the two run-time references.
  QuestionRef question;  // drawn on the first frame
  platform::Ref<platform::Animator> animQuestion;  // bool "show" shows the question panel
  platform::Ref<platform::GameObject> answerInputFieldObj;
  platform::Ref<platform::InputField> ifAnswer;  // the field on answerInputFieldObj
  platform::Ref<platform::Text> questionText;
  platform::Ref<platform::GameObject> jumpLandHitbox;  // tagged "JumpLandHitbox"
  platform::Ref<platform::Text> tAnswer;  // the typed answer; its colour marks a right one
  platform::Ref<platform::GameObject> goodText;
  platform::Ref<platform::GameObject> badText;
  platform::Ref<platform::GameObject> hintText;  // where a verdict shows: hidden meanwhile
  int length = 0;  // along +z
  platform::Color cNormalText = platform::Color::Rgb(0x1B2340);
  platform::Color cCorrectText = platform::Color::Rgb(0x2EB872);
  platform::Ref<GapJumpPlayerController> player;  // recorded when it reaches the stop trigger
  platform::Ref<platform::GameObject> currentInputField;  // kept focused while the question is open

  // The text shown when the bank had no question for this segment; the player passes freely.
  static constexpr const char* noQuestionText = "No question here: jump!";

  float SegmentLength() const override { return static_cast<float>(length); }
  void DeactivateJumpLandHitbox() override;
  void OnRoundLost() override;

  void HideQuestion();
  // Bound to the answer field's value-changed and deselect events.
  void OnAnswerInputUpdated(const std::string& input);
  void OnDeselect(const std::string& input);

  // Whether the question is up and waiting for the player's answer.
  bool asking() const { return state_ == State::Asking; }

  void Start() override;
  void OnTriggerEnter(platform::BoxCollider& other) override;

  // The answer field's filter: nothing past the limit, every letter in upper case.
  static char32_t FilterCharacter(const std::u32string& text, char32_t c);

 private:
  enum class State { Waiting, Asking, Answered, Closed };

  void ShowQuestion();
  void OnInputFieldSubmit(const std::string& message);
  void TypedCorrectAnswer();
  platform::Routine _ReselectCurrentInputField();
  platform::Routine _OnCorrectAnswer();
  platform::Routine _ShowTryAgain();
  // The line under the field shows its hint, or a verdict in the hint's place.
  void ShowOnFeedbackLine(platform::GameObject* verdict);

  State state_ = State::Waiting;
  platform::RoutineId tryAgain_{};
};

}  // namespace quizdown
