/*
 * Runs a trap-door round from deal to result. InitTrapDoorsLevel deals the answers, frees the
 * contestants and starts the clock; Update counts it down and, at zero, OnTimeExpired drops the
 * wrong doors. After a delay a routine reads the player's hasLost, which the player sets on
 * entering the fall zone, and reports the result to the GameManager. Meanwhile the AIs come back
 * through Instance for spots to run to, chosen by currentCorrectDoorIndex.
 */
#include "levels/trapdoor/trap_doors_behavior.h"

#include <algorithm>
#include <cstddef>

#include "levels/dash/label_text.h"
#include "levels/trapdoor/trap_door_ai_controller.h"
#include "levels/trapdoor/trap_door_player_controller.h"
#include "match/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/format.h"
#include "platform/game_object.h"
#include "platform/particles/particle_effect.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/log.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "presentation/verdict_mark.h"
#include "progression/quest_manager.h"
#include "questions/question_manager.h"

namespace quizdown {

platform::Ref<TrapDoorsBehavior> TrapDoorsBehavior::Instance;

namespace {
// Lives as long as the program, so ShownAnswer can return a reference to it for an index out of
// range.
const std::string kNoAnswer;
}  // namespace

void TrapDoorsBehavior::Awake() { Instance = this; }

void TrapDoorsBehavior::Start() {
  // The sizes set in the scene are kept so that ShowAnswer scales from them every time; scaling
  // from the current size would shrink a caption further with each long answer.
  for (size_t door = 0; door < doorCount && door < trapDoorAnswerTexts.size(); ++door)
    if (trapDoorAnswerTexts[door]) answerSizes_[door] = trapDoorAnswerTexts[door]->fontSize;
  ShowClock(startClockTime);
}

// Wraps the answer, finds its longest line and, if that is still over the limit, scales the font
// by limit over length. With a limit of 10, a 15-character line and a size of 30, the caption gets
// 20.
void TrapDoorsBehavior::ShowAnswer(size_t door) {
  if (door >= trapDoorAnswerTexts.size() || !trapDoorAnswerTexts[door]) return;
  platform::WorldText& label = *trapDoorAnswerTexts[door];
  const std::string text = WrapWords(shownAnswers_[door], answerCharsPerLine);
  label.SetPlainText(text);
  size_t longest = 0;
  size_t from = 0;
  while (from <= text.size()) {
    // After the last newline find gives npos, which min turns into the text's end; from then
    // passes size() and the loop stops, for empty text too.
    const size_t end = std::min(text.find('\n', from), text.size());
    longest = std::max(longest, platform::Utf8Length(text.substr(from, end - from)));
    from = end + 1;
  }
  const auto fits = static_cast<size_t>(std::max(answerCharsPerLine, 1));
  if (answerSizes_[door] > 0)
    label.fontSize = longest > fits ? answerSizes_[door] * static_cast<float>(fits) / static_cast<float>(longest) : answerSizes_[door];
}

void TrapDoorsBehavior::ShowClock(float timeLeft) {
  // The last frame can leave timeLeft below zero, so the fill is clamped; 2.5 of 10 seconds left
  // fills 0.25.
  const float share = std::clamp(timeLeft / startClockTime, 0.0f, 1.0f);
  if (iTimeFill) {
    iTimeFill->fillAmount = share;
    iTimeFill->color = timeBarGradient.Evaluate(timeLeft / startClockTime);
  }
  if (tTimeLeft) tTimeLeft->SetPlainText(clockCaption_.Format(timeLeft));
}

void TrapDoorsBehavior::InitTrapDoorsLevel() {
  currentQuestion = QuestionManager::Instance ? QuestionManager::Instance->GetQuestion() : nullptr;
  if (!currentQuestion) platform::Log::Warning("The trap-door round has no question: its doors stay blank.");
  if (tCurrentQuestion) tCurrentQuestion->SetPlainText(currentQuestion ? currentQuestion->GetQuestion() : "");

  // Deal the first three answers onto the doors in one of the six orders, each as likely.
  if (currentQuestion) {
    std::vector<size_t> open = {0, 1, 2};
    const std::string right = currentQuestion->GetCorrectAnswer();
    for (int door = 0; door < doorCount; ++door) {
      // Each draw removes its entry, so no answer is dealt twice: entry 1 of {0, 1, 2} deals
      // answer 1 and leaves {0, 2}, where entry 1 is now answer 2.
      const int entry = world().random().Range(0, static_cast<int>(open.size()));
      const size_t answer = open[static_cast<size_t>(entry)];
      open.erase(open.begin() + entry);
      std::string& shown = shownAnswers_[static_cast<size_t>(door)];
      shown = answer < currentQuestion->answers.size() ? currentQuestion->answers[answer] : "";
      ShowAnswer(static_cast<size_t>(door));
      // The right door is recognised by its text, so if two doors show that text the later one
      // counts.
      if (shown == right) currentCorrectDoorIndex = door;
    }
    if (currentQuestion->answers.size() < doorCount)
      platform::Log::Warning("\"" + currentQuestion->GetQuestion() + "\" has fewer than three answers; a door stays blank.");
  }

  if (player) player->canMove = true;
  for (auto& ai : ais)
    if (ai) ai->canMove = true;
  isTicking = true;
  clockTimeLeft = startClockTime;
  for (auto& ai : ais)
    if (ai) {
      ai->currentQuestion = currentQuestion;
      ai->StartThinking();
    }
  if (player && player->animator) player->animator->Play("Think");
}

void TrapDoorsBehavior::Update() {
  if (!isTicking) return;
  clockTimeLeft -= world().time().deltaTime;
  ShowClock(clockTimeLeft);
  if (clockTimeLeft > 0) return;
  // Cleared before the drop so that OnTimeExpired runs once per countdown.
  isTicking = false;
  if (tTimeLeft) tTimeLeft->SetPlainText("TIME IS UP!");
  if (iTimeFill) {
    iTimeFill->fillAmount = 0;
    iTimeFill->color = timeBarGradient.Evaluate(0);
  }
  OnTimeExpired();
}

void TrapDoorsBehavior::OnTimeExpired() {
  // "TIME IS UP!" means hands off: whoever stands on the right door now is not walked off it.
  if (player) player->OnTimeUp();
  // A wrong door starts to fall when it gains a body with gravity; the right one is given none.
  for (size_t door = 0; door < trapDoorObjects.size(); ++door) {
    if (static_cast<int>(door) == currentCorrectDoorIndex || !trapDoorObjects[door]) continue;
    trapDoorObjects[door]->AddComponent<platform::Rigidbody>().useGravity = true;
  }
  for (auto& collider : disableCollidersOnFall)
    if (collider) collider->SetEnabled(false);
  dropped_ = true;
  if (player) player->OnDrop();
  // The result waits so that a falling player can reach the fall zone and set hasLost before it is
  // read.
  StartRoutine(_EndRoundAfterDelay());
}

platform::Routine TrapDoorsBehavior::_EndRoundAfterDelay() {
  co_await platform::WaitForSecondsRealtime(endRoundHowLongAfterDrop);
  GameManager* director = GameManager::Instance.Get();
  // A player who fell was told so as it fell.
  if (verdict && player && !player->hasLost) verdict->Show(true);
  // Without a player's contestant there is nobody to qualify.
  if (!player || player->hasLost) {
    if (director) director->Defeat();
  } else {
    if (QuestManager::Instance) {
      QuestManager::Instance->IncrementQuestProgress(1, Quest::Unit::QUESTIONS_ANY);
      QuestManager::Instance->IncrementQuestProgress(1, Quest::Unit::QUALIFY_ANY);
      QuestManager::Instance->IncrementQuestProgress(1, Quest::Unit::QUALIFY_TRAPDOOR);
    }
    if (director) director->Victory();
  }
  if (tCurrentQuestion) tCurrentQuestion->SetPlainText("");
  if (director) director->OnTrapDoorLevelEnded();
}

// A new door needs a case here: GetRandomWrongTargetPosition dereferences the result for the wrong
// doors below doorCount without a null check.
const std::vector<platform::Ref<platform::Transform>>* TrapDoorsBehavior::RunTargetsOf(int door) const {
  switch (door) {
    case 0: return &runTargets0;
    case 1: return &runTargets1;
    case 2: return &runTargets2;
    default: return nullptr;
  }
}

platform::Vec3 TrapDoorsBehavior::GetRandomCorrectRunTargetPosition() {
  const auto* targets = RunTargetsOf(currentCorrectDoorIndex);
  // The AI takes (0, 0, 0) as no target and does not walk.
  if (!targets || targets->empty()) return platform::Vec3(0);
  const auto& pick = (*targets)[static_cast<size_t>(world().random().Range(0, static_cast<int>(targets->size())))];
  return pick ? pick->position() : platform::Vec3(0);
}

// Pools the spots of the wrong doors before drawing, so each spot is equally likely, not each
// door: with four spots on one door and two on another, the first is chosen four times in six.
platform::Vec3 TrapDoorsBehavior::GetRandomWrongTargetPosition() {
  std::vector<platform::Vec3> spots;
  for (int door = 0; door < doorCount; ++door) {
    if (door == currentCorrectDoorIndex) continue;
    for (const auto& target : *RunTargetsOf(door))
      if (target) spots.push_back(target->position());
  }
  if (spots.empty()) return platform::Vec3(0);
  return spots[static_cast<size_t>(world().random().Range(0, static_cast<int>(spots.size())))];
}

void TrapDoorsBehavior::PlayConfetti() {
  for (auto& cannon : confettiCannons)
    if (cannon) cannon->Play();
}

const std::string& TrapDoorsBehavior::ShownAnswer(int door) const {
  if (door < 0 || door >= doorCount) return kNoAnswer;
  return shownAnswers_[static_cast<size_t>(door)];
}

void TrapDoorsBehavior::OnVictory() {
  if (player) {
    player->OnWin();
    if (player->animator) player->animator->Play("Victory");
  }
  PlayConfetti();
}

// The outcome is not looked at, so AIs that have not fallen celebrate even if the player lost.
void TrapDoorsBehavior::OnRoundSettled(const RoundOutcome&) {
  for (auto& ai : ais) {
    if (!ai || ai->hasLost) continue;
    ai->OnWin();
    if (ai->animator) ai->animator->Play("Victory");
  }
}

std::optional<platform::Vec3> TrapDoorsBehavior::PlayerPosition() const {
  if (!player) return std::nullopt;
  return player->transform().position();
}

// Empty references are skipped and fallen AIs kept, so an index here need not match one in ais.
std::vector<platform::Vec3> TrapDoorsBehavior::AiPositions() const {
  std::vector<platform::Vec3> out;
  for (const auto& ai : ais)
    if (ai) out.push_back(ai->transform().position());
  return out;
}

}  // namespace quizdown
