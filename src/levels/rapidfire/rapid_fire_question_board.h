#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/tween/tween.h"
#include "questions/question.h"

namespace platform {
class Animator;
class Button;
class Text;
}  // namespace platform

namespace quizdown {

class VerdictMark;

// The final's answer board: a question and its first four answers dealt onto four buttons in random
// order. The first press on a shown question is judged, once; the pressed button flashes and the board
// hides a moment later.
class RapidFireQuestionBoard : public platform::Component {
 public:
  static constexpr int answerSlots = 4;
  static constexpr float hideDelay = 0.2f;   // game seconds from a press to Hide
  static constexpr float flashHold = 0.2f;   // the flash colour holds this long ...
  static constexpr float flashFade = 0.2f;   // ... then fades back over this long

  // Scene data.
  platform::Ref<platform::Animator> animator;  // bool "show"
  platform::Ref<platform::Text> tCurrentQuestion;
  std::vector<platform::Ref<platform::Text>> answerTexts;      // slots 0 to 3
  std::vector<platform::Ref<platform::Button>> answerButtons;  // the same slots; button k calls OnAnswerSelected(k)
  platform::Color cCorrect;
  platform::Color cWrong;
  platform::Ref<VerdictMark> verdict;  // the tick or cross and word of the press judged last

  QuestionRef currentQuestion;
  int currentCorrectAnswerIndex = 0;
  bool isShowing = false;
  bool isAnswered = false;  // the question on show has been judged

  void Start() override;

  // Deals the question onto the board and shows it.
  void SetQuestion(QuestionRef question);
  void Hide();
  // Answer button `which` (0 to 3) was pressed.
  void OnAnswerSelected(int which);

 private:
  void Show();
  void FlashButtonToColor(int which, platform::Color color);

  // What each slot's button and caption look like at rest, which a flash fades back to.
  std::vector<platform::Color> restButtonColors_;
  std::vector<platform::Color> restTextColors_;
  std::vector<std::vector<platform::TweenPtr>> flashes_;
};

}  // namespace quizdown
