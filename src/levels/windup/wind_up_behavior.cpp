/*
 * Drives a wind-up round from its first question to the report to GameManager. InitWindUpLevel
 * starts the clock and the AIs, and right answers on the board raise the player's score and bring
 * the next question. When Update runs the clock out, answering closes and the flyers take off
 * after a short delay. OnAllScoresIn then stores the result, and EndRound passes it on with the
 * player's place.
 */
#include "levels/windup/wind_up_behavior.h"

#include <algorithm>

#include "levels/windup/wind_up_ai_controller.h"
#include "levels/windup/wind_up_player_controller.h"
#include "levels/windup/wind_up_question_board_behavior.h"
#include "levels/windup/wind_up_scoreboard_behavior.h"
#include "match/game_manager.h"
#include "match/game_ui.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "questions/question_manager.h"

namespace quizdown {

namespace {

void PlayOn(const platform::Ref<platform::Animator>& animator, const char* state) {
  if (animator) animator->Play(state);
}

}  // namespace

void WindUpBehavior::Awake() { Instance = this; }

void WindUpBehavior::Start() { ShowClock(startClockTime); }

void WindUpBehavior::ShowClock(float left) {
  const float share = std::clamp(left / startClockTime, 0.0f, 1.0f);
  if (iTimeFill) {
    iTimeFill->fillAmount = share;
    iTimeFill->color = timeBarGradient.Evaluate(left / startClockTime);
  }
  if (tTimeLeft) tTimeLeft->SetRichText(clockCaption_.Format(left));
}

void WindUpBehavior::InitWindUpLevel() {
  // The clock does not wait for the first question: it appears 0.6 seconds into the round, with
  // about 29.4 seconds left.
  Invoke("SetNewQuestion", firstQuestionDelay, [this] { SetNewQuestion(); });
  isTicking = true;
  clockTimeLeft = startClockTime;
  for (auto& ai : ais)
    if (ai) ai->StartRound();
  Invoke("InitScoreboard", initScoreboardDelay, [this] { InitScoreboard(); });
}

void WindUpBehavior::Update() {
  if (!isTicking) return;
  clockTimeLeft -= world().time().deltaTime;
  if (clockTimeLeft > 0) {
    ShowClock(clockTimeLeft);
    return;
  }
  // Cleared first, so the expiry runs once and OnCorrectAnswerSelected ignores answers from here
  // on.
  isTicking = false;
  if (iTimeFill) {
    iTimeFill->fillAmount = 0;
    iTimeFill->color = timeBarGradient.Evaluate(0);
  }
  if (tTimeLeft) tTimeLeft->SetRichText("TIME IS UP!");
  OnTimeExpired();
}

void WindUpBehavior::SetNewQuestion() {
  QuestionRef question = QuestionManager::Instance ? QuestionManager::Instance->GetQuestion() : nullptr;
  if (!question) return;
  // Read before the move below, which hands the question over to the board.
  // OnCorrectAnswerSelected later adds this number to the score.
  currentQuestionDiff = question->difficulty;
  if (questionBoard) questionBoard->SetQuestion(std::move(question));
  if (player) PlayOn(player->animator, "Think");
}

void WindUpBehavior::OnCorrectAnswerSelected() {
  if (!isTicking) return;
  if (player) {
    // The score must grow before WindUpHat, which reads it to size the charge effect.
    player->levelScore += currentQuestionDiff;
    PlayOn(player->animator, "Yes");
    player->WindUpHat();
  }
  StartRoutine(_SetNewQuestionAfterDelay());
}

// Leaves 1.6 seconds for the "Yes" reaction before "Think" and a new question replace it. Time-up
// cancels this wait.
platform::Routine WindUpBehavior::_SetNewQuestionAfterDelay() {
  co_await platform::WaitForSeconds(setNewQuestionDelay);
  SetNewQuestion();
}

void WindUpBehavior::InitScoreboard() {
  if (auto* board = scoreboard ? scoreboard->GetComponent<WindUpScoreboardBehavior>() : nullptr)
    board->SetUpSlotsWithAis(ais);
}

void WindUpBehavior::OnTimeExpired() {
  // An AI still thinking checks this flag when its wait ends and leaves without answering, which
  // also ends its loop of questions.
  for (auto& ai : ais)
    if (ai) ai->canAnswer = false;
  StopAllRoutines();  // no question after time-up; delayed calls by name carry on
  if (questionBoard) questionBoard->Hide();
  Invoke("StartTakeOff", takeOffDelay, [this] { StartTakeOff(); });
}

void WindUpBehavior::StartTakeOff() {
  if (player) player->TakeOff();
  for (auto& ai : ais)
    if (ai) ai->TakeOff();
  if (timeBar) timeBar->SetActive(false);
  if (GameUi::Instance) GameUi::Instance->HideRoundText();
  if (scoreboard) scoreboard->SetActive(true);
}

void WindUpBehavior::OnAllScoresIn(bool didPlayerWin) {
  playerWon = didPlayerWin;
  // The time scale is read once, here: at 0.5 the delay asked for is 0.6, which lasts 1.2 real
  // seconds when counted in scaled time.
  Invoke("EndRound", endLevelDelay * world().time().timeScale, [this] { EndRound(); });
}

// The result doubles as a place counted from 0: with the player at 40 and AIs at 40, 52 and 38,
// only 52 counts, so the player is at 1, second.
int WindUpBehavior::FartherThanPlayer(float playerDistance, const std::vector<float>& aiDistances) {
  int farther = 0;
  for (float distance : aiDistances) farther += distance > playerDistance ? 1 : 0;
  return farther;
}

void WindUpBehavior::EndRound() {
  // The place is the one the scoreboard shows, so the rows and the qualification always agree.
  const WindUpScoreboardBehavior* board = scoreboard ? scoreboard->GetComponent<WindUpScoreboardBehavior>() : nullptr;
  int position = 0;
  if (board) {
    position = board->AisAheadOfPlayer();
  } else {
    // With no scoreboard the place is worked out from the distances themselves; a missing player
    // counts as 0.
    std::vector<float> distances;
    for (auto& ai : ais)
      if (ai) distances.push_back(ai->GetDistance());
    position = FartherThanPlayer(player ? player->GetDistance() : 0.0f, distances);
  }
  if (GameManager::Instance) GameManager::Instance->OnWindUpLevelEnded(playerWon, position);
}

void WindUpBehavior::OnVictory() {
  if (player) player->PlayConfetti();
}

void WindUpBehavior::OnRoundSettled(const RoundOutcome& outcome) {
  if (outcome.playerWon) {
    if (player) PlayOn(player->animator, "Victory");
    for (auto& ai : ais)
      if (ai) PlayOn(ai->animator, "Defeat");
  } else {
    // A player who qualifies behind the winner celebrates too; the winner is known by its flyer, not its
    // name, which another flyer may share.
    if (player) PlayOn(player->animator, outcome.playerQualified ? "Victory" : "Defeat");
    // Without a scoreboard or a winning AI this is null, which matches no AI in the loop below, so
    // all of them play "Defeat".
    const WindUpAiController* winner =
        WindUpScoreboardBehavior::Instance ? WindUpScoreboardBehavior::Instance->winningAi.Get() : nullptr;
    for (auto& ai : ais)
      if (ai) PlayOn(ai->animator, ai.Get() == winner ? "Victory" : "Defeat");
  }
}

std::optional<platform::Vec3> WindUpBehavior::PlayerPosition() const {
  if (!player) return std::nullopt;
  return player->transform().position();
}

// Empty references are skipped, so an index here need not match the same index in ais.
std::vector<platform::Vec3> WindUpBehavior::AiPositions() const {
  std::vector<platform::Vec3> out;
  for (const auto& ai : ais)
    if (ai) out.push_back(ai->transform().position());
  return out;
}

}  // namespace quizdown
