/*
 * Steps the world at a fixed frame with a PlayerBot in it and reads the results off the game's own
 * managers. PlayRound loads one scene directly, while PlayMatch follows the scenes the game moves
 * through once the bot has pressed play; both ask ReadSettledRound after each step. An observer's
 * onFrame runs inside Step, so it sees a frame before the runner looks for a result in it.
 */
#include "sim/sim_runner.h"

#include "match/ai_manager.h"
#include "match/game_manager.h"
#include "match/level_manager.h"
#include "platform/game_object.h"
#include "platform/services/log.h"
#include "platform/world.h"
#include "questions/question_manager.h"
#include "sim/player_bot.h"

namespace quizdown {

int MatchResult::qualifiedRounds() const {
  int n = 0;
  for (const RoundResult& round : rounds) n += round.qualified ? 1 : 0;
  return n;
}

// The bot keeps itself alive across scene loads, so one serves everything this runner plays.
SimRunner::SimRunner(platform::World& world, BotOptions options) : world_(world) {
  auto& bot = world_.CreateObject("Player Bot").AddComponent<PlayerBot>();
  bot.choices.skill = options.skill;
  bot.choices.guess = options.guess;
  bot_ = &bot;
}

void SimRunner::Step() {
  world_.Step(kFrame);
  ++frames_;
  if (onFrame) onFrame();
}

// Takes a paused director as the sign of a settled round; until then `round` is left untouched.
// Scene, time and frames are for the caller to fill in.
bool SimRunner::ReadSettledRound(RoundResult& round) const {
  GameManager* director = GameManager::Instance.Get();
  if (!director || !director->isPaused) return false;
  round.decided = true;
  round.qualified = director->playerHasQualifiedThisRound;
  round.final = LevelManager::IsFinalRound;
  // Races rank along the course; in the other kinds the place stays 1, as the round display shows it.
  round.place = 1 + (IsRaceKind(director->levelType) ? director->AisAheadOfPlayer() : 0);
  // The final ranks by height.
  if (director->levelType == LevelType::RAPIDFIRE && director->levelKind) {
    // Each AI above the player adds one: with the player at 5 and AIs at 7, 6 and 3, a place of 1
    // becomes 3. Equal heights add nothing, and without a player position every AI counts as
    // ahead.
    const auto player = director->levelKind->PlayerPosition();
    for (const platform::Vec3& ai : director->levelKind->AiPositions())
      if (!player || ai.y > player->y) ++round.place;
  }
  return true;
}

RoundResult SimRunner::PlayRound(const std::string& scene) {
  RoundResult round;
  round.scene = scene;
  // Each round stands alone: a full question pool and fresh opponent names.
  if (QuestionManager::Instance) QuestionManager::Instance->InitQuestions();
  if (AiManager::Instance) AiManager::Instance->StartRound();
  // A scene that fails to load gives an undecided round of 0 frames.
  if (!world_.LoadSceneNow(scene)) return round;
  const double start = world_.time().time;
  const long startFrame = frames_;
  while (world_.time().time - start < kRoundLimit) {
    Step();
    if (ReadSettledRound(round)) break;
  }
  if (!round.decided) platform::Log::Warning("The round of '" + scene + "' was not settled within the time allowed.");
  round.gameSeconds = world_.time().time - start;
  round.frames = frames_ - startFrame;
  return round;
}

MatchResult SimRunner::PlayMatch(const std::string& menuScene) {
  MatchResult match;
  if (world_.sceneName() != menuScene && !world_.LoadSceneNow(menuScene)) return match;
  bot_->matchesToStart = 1;
  const double start = world_.time().time;
  const long startFrame = frames_;
  bool started = false;
  // A round is a director: the same level scene may come twice in a row.
  platform::Ref<GameManager> director;
  RoundResult round;
  double sceneStart = start;
  long sceneStartFrame = startFrame;
  bool recorded = false;
  // Cleared here, so a stop left from an earlier match can't end this one; observers have to set
  // it while the match runs.
  stop = false;
  while (!stop && world_.time().time - start < kMatchLimit) {
    Step();
    // Before play is pressed the menu is loaded and no match is on, which is just what the end
    // test below looks for. Without this wait the match would count as finished in its first
    // frame.
    if (!started) {
      started = LevelManager::IsPlayingMatch;
      if (!started) continue;
    }
    if (GameManager::Instance && director.Get() != GameManager::Instance.Get()) {
      director = GameManager::Instance;
      sceneStart = world_.time().time;
      sceneStartFrame = frames_;
      recorded = false;
      round = RoundResult{};
      round.scene = world_.sceneName();
    }
    // The director stays paused while the end panel is up, so `recorded` keeps the round from
    // being added again in each of those frames.
    if (!recorded && director && ReadSettledRound(round)) {
      round.gameSeconds = world_.time().time - sceneStart;
      round.frames = frames_ - sceneStartFrame;
      match.rounds.push_back(round);
      recorded = true;
      if (onRound) onRound(round);
    }
    if (!LevelManager::IsPlayingMatch && world_.sceneName() == menuScene && !world_.sceneLoadPending()) {
      match.finished = true;
      break;
    }
  }
  // Reset for a match that was cut short too, so that the bot doesn't start another one when the
  // world is stepped later.
  bot_->matchesToStart = 0;
  if (!match.finished && !stop) platform::Log::Warning("The match was not over within the time allowed.");
  // Told by the rounds rather than by the victories count, which stops rising at its largest value.
  match.won = match.finished && !match.rounds.empty() && match.rounds.back().final && match.rounds.back().qualified;
  match.gameSeconds = world_.time().time - start;
  match.frames = frames_ - startFrame;
  return match;
}

}  // namespace quizdown
