/*
 * Deals a question's answers to the slots in random order, remembers which slot got the right one,
 * and accepts one press per question. SetQuestion opens the board and clears the answered mark;
 * OnAnswerSelected sets it, flashes the pressed slot, reports to the round and leaves the hiding
 * to a delayed call. Start has to run before the first flash, because it stores the colours the
 * flashes fade back to.
 */
#include "levels/rapidfire/rapid_fire_question_board.h"

#include <cstddef>
#include <string>

#include "levels/rapidfire/rapid_fire_behavior.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/services/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "presentation/verdict_mark.h"

namespace quizdown {

namespace {

platform::Image* ImageOf(const platform::Ref<platform::Button>& button) {
  return button ? button->gameObject().GetComponent<platform::Image>() : nullptr;
}

}  // namespace

void RapidFireQuestionBoard::Start() {
  restButtonColors_.clear();
  restTextColors_.clear();
  for (const auto& button : answerButtons) {
    const platform::Image* image = ImageOf(button);
    // A button without an image still adds an entry, so that position k in this list stays slot k.
    restButtonColors_.push_back(image ? image->color : platform::Color{});
  }
  for (const auto& text : answerTexts) restTextColors_.push_back(text ? text->color : platform::Color{});
  flashes_.assign(answerButtons.size(), {});
}

void RapidFireQuestionBoard::SetQuestion(QuestionRef question) {
  if (!question) {
    platform::Log::Warning("The answer board was handed no question; it stays hidden.");
    return;
  }
  currentQuestion = question;
  isAnswered = false;
  if (tCurrentQuestion) tCurrentQuestion->SetPlainText(question->question);
  const std::string correct = question->GetCorrectAnswer();
  std::vector<int> remaining;
  // Holds the indices of answers not yet dealt, limited to the number of slots: answers beyond
  // that are not shown.
  for (int i = 0; i < answerSlots && i < static_cast<int>(question->answers.size()); ++i) remaining.push_back(i);
  if (remaining.size() < answerSlots)
    platform::Log::Warning("Question \"" + question->question + "\" has fewer than four answers; the board leaves slots empty.");
  for (int k = 0; k < answerSlots; ++k) {
    std::string answer;
    if (!remaining.empty()) {
      // Drawing without putting back shows no answer entry twice. From 0, 1, 2, 3 a pick of 2
      // deals answer 2 and leaves 0, 1, 3; another pick of 2 then deals answer 3.
      const int pick = world().random().Range(0, static_cast<int>(remaining.size()));
      answer = question->answers[static_cast<size_t>(remaining[static_cast<size_t>(pick)])];
      remaining.erase(remaining.begin() + pick);
    }
    if (static_cast<size_t>(k) < answerTexts.size() && answerTexts[static_cast<size_t>(k)])
      answerTexts[static_cast<size_t>(k)]->SetPlainText(answer);
    // The right slot is recognised by its text, since the shuffle has lost the order. The empty
    // check keeps an unfilled slot from being taken for it.
    if (!answer.empty() && answer == correct) currentCorrectAnswerIndex = k;
  }
  Show();
}

void RapidFireQuestionBoard::Show() {
  if (animator) animator->SetBool("show", true);
  isShowing = true;
}

void RapidFireQuestionBoard::Hide() {
  if (animator) animator->SetBool("show", false);
  isShowing = false;
}

void RapidFireQuestionBoard::OnAnswerSelected(int which) {
  // The board stays up a moment after a press to show its flash; a press in that moment is no answer.
  if (!isShowing || isAnswered) return;
  // Set before the round is told, and it stays set until the next question is dealt, so further
  // presses on this one are ignored.
  isAnswered = true;
  RapidFireBehavior* round = RapidFireBehavior::Instance.Get();
  const bool right = which == currentCorrectAnswerIndex;
  if (verdict) verdict->Show(right);
  if (right) {
    FlashButtonToColor(which, cCorrect);
    if (round) round->OnCorrectAnswerSelected();
  } else {
    FlashButtonToColor(which, cWrong);
    if (round) round->OnWrongAnswerSelected();
  }
  Invoke("Hide", hideDelay, [this] { Hide(); });
}

void RapidFireQuestionBoard::FlashButtonToColor(int which, platform::Color color) {
  if (which < 0 || static_cast<size_t>(which) >= answerButtons.size()) return;
  const auto slot = static_cast<size_t>(which);
  if (flashes_.size() < answerButtons.size()) flashes_.resize(answerButtons.size());
  // A second press on the same slot starts its flash over.
  for (const platform::TweenPtr& tween : flashes_[slot]) tween->Kill();
  flashes_[slot].clear();
  platform::Tweens& tweens = world().tweens();
  auto fade = [&](platform::Lifetimed& target, platform::Color& value, platform::Color rest) {
    value = color;
    // The tween calls its getter and setter long after this lambda has returned, so they copy a
    // pointer to the colour and do not capture the local reference.
    platform::Color* shown = &value;
    // The flash colour is already in place, so it shows in full for flashHold, and only then fades
    // to the resting colour.
    flashes_[slot].push_back(tweens.Color(target, [shown] { return *shown; }, [shown](platform::Color c) { *shown = c; },
                                          rest, flashFade)
                                 ->SetDelay(flashHold)
                                 ->SetEase(platform::Ease::InExpo));
  };
  if (platform::Image* image = ImageOf(answerButtons[slot]))
    fade(*image, image->color, slot < restButtonColors_.size() ? restButtonColors_[slot] : platform::Color{});
  if (slot < answerTexts.size() && answerTexts[slot]) {
    platform::Text& text = *answerTexts[slot];
    fade(text, text.color, slot < restTextColors_.size() ? restTextColors_[slot] : platform::Color{});
  }
}

}  // namespace quizdown
