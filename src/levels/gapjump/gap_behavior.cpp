/*
 * Runs one gap's question from the moment a runner hits the stop trigger until the panel is hidden
 * again. For the player, state_ moves from Waiting to Asking, Answered and Closed, and typed text
 * counts only while Asking. currentInputField doubles as the switch for holding the focus: while
 * it is set, a deselected field is selected again, so it must be cleared before the focus is given
 * up for good. AI runners get the same question but touch neither the state nor the panel.
 */
#include "levels/gapjump/gap_behavior.h"

#include "levels/dash/runner_lookup.h"
#include "levels/gapjump/gapjump_ai_controller.h"
#include "levels/gapjump/gapjump_player_controller.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/services/haptics.h"
#include "platform/services/log.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"
#include "progression/quest_manager.h"
#include "questions/invariant_upper.h"
#include "questions/question_manager.h"
#include "state/sound_cues.h"

namespace quizdown {

namespace {

// One right answer counts towards two quest units, the general one and this level's own; without a
// quest manager nothing is counted.
void CountRightAnswer() {
  if (!QuestManager::Instance) return;
  QuestManager::Instance->IncrementQuestProgress(1, Quest::Unit::QUESTIONS_ANY);
  QuestManager::Instance->IncrementQuestProgress(1, Quest::Unit::QUESTIONS_GAPJUMP);
}

}  // namespace

char32_t GapBehavior::FilterCharacter(const std::u32string& text, char32_t c) {
  if (text.size() >= static_cast<size_t>(inputFieldCharLimit)) return 0;
  return ToUpperInvariant(c);
}

void GapBehavior::Start() {
  if (QuestionManager::Instance)
    question = QuestionManager::Instance->GetQuestion();
  else
    platform::Log::Warning("No QuestionManager: the gap segment '" + gameObject().name() + "' has no question.");
  if (!ifAnswer && answerInputFieldObj) ifAnswer = answerInputFieldObj->GetComponent<platform::InputField>();
  if (ifAnswer)
    ifAnswer->characterFilter = [](const std::u32string& text, size_t, char32_t c) { return FilterCharacter(text, c); };
  if (animQuestion) animQuestion->SetBool("show", false);
}

void GapBehavior::OnTriggerEnter(platform::BoxCollider& other) {
  const platform::GameObject& runner = RunnerObject(other);
  if (runner.CompareTag("Player")) {
    auto* entering = RunnerOn<GapJumpPlayerController>(other);
    // One ask per segment: a runner that somehow re-enters the trigger is not stopped twice.
    if (!entering || state_ != State::Waiting) return;
    player = entering;
    entering->StopRunning();
    ShowQuestion();
  } else if (runner.CompareTag("AI")) {
    auto* ai = RunnerOn<GapJumpAiController>(other);
    // An AI already jumping is left alone, since stopping it here would make it think about the
    // question again in mid-jump.
    if (!ai || ai->isJumping) return;
    ai->StopRunning();
    ai->AnswerQuestion(question);
  }
}

void GapBehavior::ShowQuestion() {
  state_ = State::Asking;
  if (questionText)
    questionText->SetPlainText(question ? question->GetQuestion() : noQuestionText);
  if (animQuestion) animQuestion->SetBool("show", true);
  // This path jumps and hides the panel like a right answer, but plays no right-answer sound,
  // counts no quest progress and never takes the focus.
  if (!question) {
    // Nothing to answer: the player's runner is not held at this gap.
    platform::Log::Warning("The gap segment '" + gameObject().name() + "' has no question; the player jumps it.");
    state_ = State::Answered;
    if (player) player->Jump();
    StartRoutine(_OnCorrectAnswer());
    return;
  }
  // Chosen before the field is selected below, so the keyboard kind is already in place when the
  // field gets the focus.
  if (ifAnswer)
    ifAnswer->keyboardType =
        question->typeNumerical ? platform::InputField::KeyboardType::NumberPad : platform::InputField::KeyboardType::Default;
  world().ui().SetSelected(answerInputFieldObj.Get());
  currentInputField = answerInputFieldObj;
  if (ifAnswer) {
    // The listeners hold a Ref and test it on each call, rather than relying on a bare this.
    platform::Ref<GapBehavior> self(this);
    ifAnswer->onSubmit.AddListener([self](const std::string& message) {
      if (self) self->OnInputFieldSubmit(message);
    });
    // Escape, or a phone's keyboard closed, ends the edit but leaves the field selected: while the question
    // is open it takes the focus back, so the next key still reaches it.
    ifAnswer->onEndEdit.AddListener([self](const std::string&) {
      if (self && self->currentInputField) self->StartRoutine(self->_ReselectCurrentInputField());
    });
  }
}

void GapBehavior::OnInputFieldSubmit(const std::string& message) {
  // Submitting never closes the field; only the right answer does. A wrong answer confirmed is told so.
  if (!ifAnswer) return;
  ifAnswer->Select();
  ifAnswer->ActivateInputField();
  // An empty confirm gets no verdict, and after the question is answered a confirm is no longer
  // judged.
  if (state_ == State::Asking && question && !message.empty() && !question->HasMatch(message)) {
    // The earlier timer is stopped so the new verdict gets its full time. With wrong answers at 0
    // and 0.6 seconds, the text stays until 1.6; the old timer would have hidden it at 1.0.
    StopRoutine(tryAgain_);
    tryAgain_ = StartRoutine(_ShowTryAgain());
  }
}

platform::Routine GapBehavior::_ShowTryAgain() {
  world().haptics().Play(platform::HapticKind::LightImpact);
  ShowOnFeedbackLine(badText.Get());
  co_await platform::WaitForSecondsRealtime(tryAgainSeconds);
  ShowOnFeedbackLine(nullptr);
}

// Shows at most one verdict and hides the other; null hides both and brings the hint back.
void GapBehavior::ShowOnFeedbackLine(platform::GameObject* verdict) {
  for (const auto& feedback : {goodText, badText})
    if (feedback) feedback->SetActive(feedback.Get() == verdict);
  if (hintText) hintText->SetActive(verdict == nullptr);
}

void GapBehavior::OnDeselect(const std::string&) {
  if (currentInputField) StartRoutine(_ReselectCurrentInputField());
}

platform::Routine GapBehavior::_ReselectCurrentInputField() {
  // The focus is taken back only at the end of the frame. The question may have been answered or
  // the round lost by then, hence the second test of currentInputField.
  co_await platform::EndOfFrame();
  if (!currentInputField) co_return;
  world().ui().SetSelected(currentInputField.Get());
  if (ifAnswer && !ifAnswer->isFocused()) ifAnswer->ActivateInputField();
}

void GapBehavior::OnAnswerInputUpdated(const std::string& input) {
  // Only the open question takes answers: the text left in the field afterwards never counts twice.
  if (state_ != State::Asking || !question) return;
  // Tested on every change of the text, so the right answer counts as soon as it is complete,
  // without a confirm.
  if (question->HasMatch(input)) TypedCorrectAnswer();
}

void GapBehavior::TypedCorrectAnswer() {
  // Leaving Asking first makes later text changes count for nothing. The TRY AGAIN routine is
  // stopped because its last step would wipe the tick, and currentInputField is cleared before
  // _OnCorrectAnswer drops the selection, or the deselect would pull the focus back.
  state_ = State::Answered;
  StopRoutine(tryAgain_);
  currentInputField.Reset();
  // The word and its tick under the field, beside the answer's colour.
  ShowOnFeedbackLine(goodText.Get());
  world().sound().Play(cue::kTypedRight);
  if (player) {
    world().sound().Play(cue::kJump);
    player->Jump();
  }
  StartRoutine(_OnCorrectAnswer());
  CountRightAnswer();
}

platform::Routine GapBehavior::_OnCorrectAnswer() {
  if (tAnswer) tAnswer->color = cCorrectText;
  world().ui().SetSelected(nullptr);
  co_await platform::WaitForSecondsRealtime(hideDelayAfterCorrectAnswer);
  HideQuestion();
}

void GapBehavior::HideQuestion() {
  // A gap the player has not reached stays Waiting; one that has asked is closed and cannot ask
  // again.
  if (state_ != State::Waiting) state_ = State::Closed;
  if (animQuestion) animQuestion->SetBool("show", false);
  world().ui().SetSelected(nullptr);
  if (tAnswer) tAnswer->color = cNormalText;
  ShowOnFeedbackLine(nullptr);
}

void GapBehavior::OnRoundLost() {
  // Cleared before HideQuestion drops the selection, so OnDeselect does not start taking the focus
  // back.
  currentInputField.Reset();
  HideQuestion();
}

void GapBehavior::DeactivateJumpLandHitbox() {
  if (jumpLandHitbox) jumpLandHitbox->SetActive(false);
}

}  // namespace quizdown
