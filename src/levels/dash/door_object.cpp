/*
 * Puts one answer on a door and judges the runners that enter its trigger against the segment's
 * question. SetAnswer stores the text that OnTriggerEnter later compares, so it has to run before
 * a runner arrives; SetBadGround changes only the floor and plays no part in the judging. The
 * player gets sound, feedback and quest progress, an AI just particles at a right door. After
 * that, isOpened decides whether the entry starts a closing timer.
 */
#include "levels/dash/door_object.h"

#include "presentation/feedback_above.h"

#include "levels/dash/dash_ai_controller.h"
#include "levels/dash/dash_player_controller.h"
#include "levels/dash/doors_behavior.h"
#include "levels/dash/label_text.h"
#include "levels/dash/runner_lookup.h"
#include "levels/dash/slower.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/services/log.h"
#include "platform/transform.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "progression/quest_manager.h"
#include "state/sound_cues.h"

namespace quizdown {

void DoorObject::SetAnswer(const std::string& text) {
  // The unbroken text is kept because the label's copy may hold line breaks and hyphens and would
  // then not equal the question's correct answer.
  shownAnswer_ = text;
  // Four doors leave no room to shrink a long word: it is split instead.
  if (answer) answer->SetPlainText(WrapWords(text, labelCharsPerLine, LongWords::Split));
}

void DoorObject::SetBadGround() {
  if (!ground) {
    platform::Log::Warning("Door '" + gameObject().name() + "' has no ground to narrow.");
    return;
  }
  platform::Transform& t = ground->transform();
  // The scale is set, not multiplied, so a second call leaves the same floor; the length along z
  // stays as it was.
  t.SetLocalScale({badGroundScaleX, 1, t.localScale().z});
  if (auto* box = ground->GetComponent<platform::BoxCollider>()) box->size = {4, 1, 1};
  if (auto* surface = ground->GetComponent<Slower>()) surface->slowMultiplier = badGroundSlowMultiplier;
}

namespace {

void ShowFeedback(platform::GameObject& feedback, platform::Transform& player) {
  if (auto* above = feedback.GetComponent<FeedbackAbove>()) above->runner = &player;
  feedback.SetActive(true);
}

}  // namespace

void DoorObject::OnTriggerEnter(platform::BoxCollider& other) {
  // Without a segment or a question no door is right: the player then hears the wrong-door sound
  // and earns no quest progress.
  const bool right = dm && dm->question && shownAnswer_ == dm->question->GetCorrectAnswer();
  if (auto* player = RunnerOn<DashPlayerController>(other)) {
    if (dm) dm->HideQuestionPanel();
    world().sound().Play(right ? cue::kDoorRight : cue::kDoorWrong);
    if (right) {
      world().haptics().Play(platform::HapticKind::RigidImpact);
      if (dm && dm->goodText) ShowFeedback(*dm->goodText, player->transform());
      player->PlayHappyParticle();
      if (QuestManager::Instance) {
        QuestManager::Instance->IncrementQuestProgress(1, Quest::Unit::QUESTIONS_ANY);
        QuestManager::Instance->IncrementQuestProgress(1, Quest::Unit::QUESTIONS_DASH);
      }
    } else if (dm && dm->badText) {
      ShowFeedback(*dm->badText, player->transform());
    }
  }
  if (auto* ai = RunnerOn<DashAiController>(other); ai && right) ai->PlayHappyParticle();

  // Judging is done by now, so a runner entering an open door is still judged; only the timer and
  // the opening are skipped.
  if (isOpened) return;
  // Every entry on a closed door has a timer of its own; only the player opens the door.
  StartRoutine(_CloseAfterDelay());
  if (RunnerObject(other).CompareTag("Player")) {
    if (animator) animator->Play("DoorAnim");
    isOpened = true;
  }
}

platform::Routine DoorObject::_CloseAfterDelay() {
  co_await platform::WaitForSeconds(doorCloseDelay);
  isOpened = false;
}

}  // namespace quizdown
