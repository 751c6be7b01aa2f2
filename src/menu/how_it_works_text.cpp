/*
 * Builds the How-it-works text from the opponents' table and the constants of the match classes,
 * so a change there reaches the page without an edit here. HowItWorksText walks a fixed list of
 * kinds, lets KindLines write each one's odds and thinking time, then adds the players-left and
 * qualifying rules.
 */
#include "menu/how_it_works_text.h"

#include <array>

#include "match/game_manager.h"
#include "match/level_manager.h"
#include "match/opponent_play.h"
#include "platform/format.h"

namespace quizdown {

namespace {

std::string Percent(int chance) { return std::to_string(chance) + "%"; }

std::string Seconds(float min, float max) { return platform::FormatF1(min) + " TO " + platform::FormatF1(max) + " S"; }

// The wording for one kind: its label on the page and the phrase that ends its thinking line. The
// numbers come from the opponents' table.
struct KindRow {
  const char* name;
  LevelType kind;
  const char* thinksBefore;
};

// One kind's lines: its odds by difficulty (or its one-in-n guess) and its thinking time.
std::string KindLines(const KindRow& row) {
  const OpponentPlay& play = OpponentPlayOf(row.kind);
  std::string line = std::string(row.name) + ": ";
  // A one-in-n kind ignores difficulty, so its three chances are not printed: TRAPDOOR gives "1
  // TIME IN 3", while DASH gives "42% / 28% / 12%".
  if (play.rightOneIn > 0) {
    line += "RIGHT DOOR 1 TIME IN " + std::to_string(play.rightOneIn) + ", ANY QUESTION";
  } else {
    const auto& chance = play.rightChanceByDifficulty;
    line += Percent(chance[0]) + " / " + Percent(chance[1]) + " / " + Percent(chance[2]);
  }
  return line + "\nTHINKING " + Seconds(play.minThinkSeconds, play.maxThinkSeconds) + " " + row.thinksBefore;
}

}  // namespace

std::string HowItWorksText() {
  // The order here is the order on the page. A new level kind needs its own row: the array is
  // sized by levelTypeCount, and a row left out would have a null name, which std::string cannot
  // be built from.
  static constexpr std::array<KindRow, levelTypeCount> kinds = {{
      {"DASH", LevelType::DASH, "BEFORE EACH DOOR"},
      {"TRAP DOOR", LevelType::TRAPDOOR, "BEFORE PICKING"},
      {"GAP JUMP", LevelType::GAPJUMP, "BEFORE EACH TRY"},
      {"WIND-UP", LevelType::WINDUP, "BEFORE EACH ANSWER"},
      {"RAPID FIRE", LevelType::RAPIDFIRE, "BEFORE EACH ANSWER"},
  }};
  std::string text =
      "EVERY OPPONENT IS A COMPUTER PLAYER.\nNO OTHER PERSON PLAYS IN YOUR MATCH.\n\n"
      "HOW OFTEN THEY ANSWER RIGHT\n(EASY / MEDIUM / HARD QUESTIONS):";
  for (const KindRow& row : kinds) text += "\n\n" + KindLines(row);
  // The two Max constants are taken as one past the largest value, hence the - 1 before they are
  // shown.
  const int first = LevelManager::startingPlayersMin, last = LevelManager::startingPlayersMax - 1;
  const int outMin = LevelManager::knockOutPlayersMin, outMax = LevelManager::knockOutPlayersMax - 1;
  text += "\n\nPLAYERS LEFT IS A MADE-UP COUNT: A MATCH STARTS WITH " + platform::FormatN0(first) + " TO " +
          platform::FormatN0(last) + ", EACH ROUND TAKES " + std::to_string(outMin) + " TO " + std::to_string(outMax) +
          " AWAY, AND THE FINAL HAS " + std::to_string(LevelManager::finalPlayers) + ".\nYOU GO ON WITH AT MOST " +
          std::to_string(GameManager::maxOpponentsAheadToQualify) +
          " OPPONENTS AHEAD, OR ON THE RIGHT TRAP DOOR; THE HIGHEST IN THE FINAL WINS.";
  return text;
}

}  // namespace quizdown
