/*
 * Keeps the round's display current by polling the director and shows the result once it is
 * decided. In races, each frame reads the player's position for the progress slider, and a slower
 * timer refreshes the place caption and its animation. A victory goes from ShowVictory through a
 * delayed call to ShowEndPanel, which picks the final's congratulations or starts the players-left
 * countdown. The panel's buttons then meet in FinishRound, which hands the result to LevelManager.
 */
#include "match/game_ui.h"

#include <algorithm>
#include <cmath>

#include "match/end_game_panel.h"
#include "match/game_manager.h"
#include "match/level_manager.h"
#include "platform/format.h"
#include "platform/game_object.h"
#include "platform/services/log.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"

namespace quizdown {

platform::Ref<GameUi> GameUi::Instance;

namespace {

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void GameUi::Start() {
  if (endGamePanel) endPanel = endGamePanel->GetComponent<EndGamePanel>();

  if (tRoundIndex) {
    // CurrentRoundIndex counts from 0: with five rounds, indexes 0 to 3 read "ROUND 1" to "ROUND
    // 4", and index 4 reads "FINAL ROUND".
    if (!LevelManager::Instance)
      tRoundIndex->SetRichText("");
    else if (LevelManager::CurrentRoundIndex < LevelManager::Instance->roundsPerMatch - 1)
      tRoundIndex->SetRichText("ROUND " + std::to_string(LevelManager::CurrentRoundIndex + 1));
    else
      tRoundIndex->SetRichText("FINAL ROUND");
  }
  if (tCurrentPlace) tCurrentPlace->SetRichText(PlaceText(1));
  if (fillSlider) fillSlider->SetValue(0);

  const bool race = GameManager::Instance && IsRaceKind(GameManager::Instance->levelType);
  if (tCurrentPlace) tCurrentPlace->gameObject().SetActive(race);
  if (fillSlider) fillSlider->gameObject().SetActive(race);
}

void GameUi::Update() {
  timer += world().time().deltaTime;
  GameManager* director = GameManager::Instance.Get();
  if (!director || !IsRaceKind(director->levelType)) return;

  // Read through value_or: a plain optional read here trips a false maybe-uninitialised warning.
  const std::optional<platform::Vec3> player = director->levelKind ? director->levelKind->PlayerPosition() : std::nullopt;
  // Without a player position the slider keeps its last value.
  if (fillSlider && player.has_value()) {
    const float playerZ = player.value_or(platform::Vec3(0)).z;
    if (director->levelType == LevelType::DASH) {
      // Full is 22 units beyond the finish: with the finish at z 78, a player at z 50 shows 50 /
      // 100 = 0.5, and crossing the line shows 0.78.
      if (dashFinish) fillSlider->SetValue(playerZ / (dashFinish->position().z + dashProgressPastFinish));
    } else {
      // Three questions give 3 * 37.5 - 10 = 102.5 units, so a player at z 41 shows 0.4.
      const float course = static_cast<float>(director->howManyQuestionsPerRound) * gapJumpProgressPerQuestion -
                           gapJumpProgressShortening;
      fillSlider->SetValue(playerZ / course);
    }
  }

  if (!director->isPaused && timer > placeCheckInterval) {
    timer = 0;
    CheckPlace();
  }
}

int GameUi::GetPlayerPlaceIndex() const {
  GameManager* director = GameManager::Instance.Get();
  if (!director || !IsRaceKind(director->levelType)) return 0;
  return director->AisAheadOfPlayer();
}

void GameUi::CheckPlace() {
  const int place = 1 + GetPlayerPlaceIndex();
  // The new place is compared with the old before playerPlace is overwritten, since that gives the
  // direction: 3rd to 2nd is an improvement. A running animation is stopped first, or two would
  // write the same colour and scale.
  if (place != playerPlace) {
    if (placeAnim_) StopRoutine(placeAnim_);
    placeAnim_ = StartRoutine(_AnimatePlaceChange(place < playerPlace));
  }
  playerPlace = place;
  if (tCurrentPlace) tCurrentPlace->SetRichText(PlaceText(place));
}

std::string GameUi::PlaceText(int place) {
  const char* suffix = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
  return std::to_string(place) + suffix;
}

std::string GameUi::PlayersLeftText(int players) { return platform::FormatN0(players) + " players left"; }

// Each phase lasts 0.5 s, but the doubled time moves the factor fully in the first 0.25 s and the
// clamp holds it there for the rest. At 0.125 s the factor is 0.25 and the scale 1.05. The last
// step of the second phase clamps to 0, which restores white and normal size exactly.
platform::Routine GameUi::_AnimatePlaceChange(bool better) {
  const platform::Color white{1, 1, 1, 1};
  const platform::Color change = better ? platform::Color{0, 1, 0, 1} : platform::Color{1, 0, 0, 1};
  auto show = [&](float factor) {
    if (!tCurrentPlace) return;
    const float f = Clamp01(factor);
    tCurrentPlace->color = platform::Lerp(white, change, f);
    tCurrentPlace->transform().SetLocalScale(platform::Vec3(1.0f + (placeAnimScale - 1.0f) * f));
  };
  float t = 0;
  while (t < placeAnimPhaseDur) {
    t += world().time().deltaTime;
    show(t * 2);
    co_await platform::NextFrame();
  }
  t = 0;
  while (t < placeAnimPhaseDur) {
    t += world().time().deltaTime;
    show(1 - t * 2);
    co_await platform::NextFrame();
  }
}

void GameUi::ShowVictory() {
  if (cgWin) cgWin->Show();
  if (cgLose) cgLose->Hide();
  playerJustWon = true;
  // The scale is read once, here: at 0.6 the delay is 1.2 game seconds, which last 2 real ones. A
  // later change of time scale alters the real wait.
  Invoke("ShowEndPanel", showEndPanelDelay * world().time().timeScale, [this] { ShowEndPanel(); });
}

void GameUi::ShowDefeat() {
  // The lose content is a beaten player's one panel, with its own way back to the menu; the end panel,
  // which offers the next round, is not stacked beneath it.
  if (cgLose) cgLose->Show();
  if (cgWin) cgWin->Hide();
  // The goal's caption has nothing more to say, and its place is the lose content's button's.
  if (GameManager* director = GameManager::Instance.Get(); director && director->goReadyTexts)
    director->goReadyTexts->SetActive(false);
}

void GameUi::HideRoundText() {
  if (tRoundIndex) tRoundIndex->gameObject().SetActive(false);
}

void GameUi::ShowEndPanel() {
  if (endGamePanel) endGamePanel->SetActive(true);
  // Looks again in case Start found no panel component.
  if (!endPanel && endGamePanel) endPanel = endGamePanel->GetComponent<EndGamePanel>();
  if (endPanel) endPanel->ShowWinPanel();
  if (LevelManager::IsFinalRound && playerJustWon) {
    if (congratsText) congratsText->SetActive(true);
    if (qualifiedText) qualifiedText->SetActive(false);
    if (tPlayersLeft) tPlayersLeft->SetRichText("");
  } else {
    if (congratsText) congratsText->SetActive(false);
    if (qualifiedText) qualifiedText->SetActive(true);
    if (playersLeftAnim_) StopRoutine(playersLeftAnim_);
    playersLeftAnim_ = StartRoutine(_AnimatePlayersLeft());
  }
  // Cleared once used, so a later call counts as a win only after another ShowVictory.
  playerJustWon = false;
}

platform::Routine GameUi::_AnimatePlayersLeft() {
  const int start = LevelManager::PlayersLeft;
  // GetNextPlayersLeft overwrites PlayersLeft, so the starting count must be read first. It also
  // depends on the current round index and has to run before the match moves on.
  const int end = LevelManager::Instance ? LevelManager::Instance->GetNextPlayersLeft() : start;
  if (tPlayersLeft) tPlayersLeft->SetRichText(PlayersLeftText(start));
  double clock = 0;
  for (;;) {
    co_await platform::NextFrame();
    // Unscaled time keeps the countdown's length independent of slow motion. From 900 to 700, the
    // text reads 800 at 0.98 s.
    clock += world().time().unscaledDeltaTime;
    if (clock >= playersLeftAnimDur) break;
    const double shown = start + (end - start) * clock / playersLeftAnimDur;
    if (tPlayersLeft) tPlayersLeft->SetRichText(PlayersLeftText(static_cast<int>(std::lround(shown))));
  }
  // The loop leaves before drawing its last step, so the exact end count is written here.
  if (tPlayersLeft) tPlayersLeft->SetRichText(PlayersLeftText(end));
}

void GameUi::EndPanelNextPressed() { FinishRound(true); }

void GameUi::EndPanelMenuPressed() {
  // Leaving mid-match gives the match up; after a won final there is nothing left to give up, and the
  // match is won whichever button ends it.
  FinishRound(WonTheFinal());
}

bool GameUi::WonTheFinal() {
  // Reads the director's flag because ShowEndPanel has already cleared playerJustWon by the time a
  // button is pressed.
  return LevelManager::IsFinalRound && GameManager::Instance && GameManager::Instance->playerHasQualifiedThisRound;
}

void GameUi::FinishRound(bool playerSurvived) {
  // The first press leaves the round; a second one in the frames before the next scene replaces this one
  // would count the round, or the match, again.
  if (roundFinished_) return;
  // Checked before roundFinished_ is set, so a press without a LevelManager does not use up the
  // one press allowed.
  if (!LevelManager::Instance) {
    platform::Log::Warning("No LevelManager: the end panel's buttons have no match to go on with.");
    return;
  }
  roundFinished_ = true;
  LevelManager::Instance->OnFinishedRound(playerSurvived);
}

}  // namespace quizdown
