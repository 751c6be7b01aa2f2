#pragma once
#include <optional>
#include <vector>

#include "match/level_type.h"
#include "platform/component.h"
#include "platform/math.h"

namespace quizdown {

// How the director settled a round, for the level kind to show on its contestants.
struct RoundOutcome {
  bool playerWon = false;        // the player won the level (first in the wind-up, highest in the final)
  bool playerQualified = false;  // the player goes through (in races and the wind-up also from 2nd or 3rd)
  int winningAi = -1;            // the final lost: the position in AiPositions() of the AI that won it
};

// The seam between the level director and a level kind. Each kind's round controller (the dash race with
// its runners, the trap-door round, ...) derives from this; the director finds the one of its kind in the
// scene, or is handed it as scene data, and calls it at the fixed points of a round. Qualification, quests
// and the chest stay with the director, which reads the standings from here.
//
// What each kind does at each call:
//   StartLevel      DASH, GAPJUMP: StartRound on the player runner, then on every AI runner in list order.
//                   TRAPDOOR, WINDUP, RAPIDFIRE: the round's InitTrapDoorsLevel / InitWindUpLevel /
//                   InitRapidFireLevel.
//   OnVictory       DASH, GAPJUMP: "Victory" on the player. TRAPDOOR: the player's OnWin, "Victory" on it,
//                   the round's PlayConfetti. WINDUP: the player's PlayConfetti. RAPIDFIRE: the round's
//                   PlayConfetti.
//   OnRoundSettled  DASH, GAPJUMP (beaten at the finish, once per call): "Defeat" and OnLostRound on the
//                   player. TRAPDOOR (the round's end): OnWin, then "Victory", on every AI that has not lost.
//                   WINDUP: "Victory" on the player and "Defeat" on every AI when playerWon; otherwise
//                   "Victory" on the player when playerQualified, else "Defeat", and, on each AI,
//                   "Victory" if it is the scoreboard's winner (the flyer, not its name), else "Defeat".
//                   RAPIDFIRE: when playerWon, "Victory" and OnWinMatch on the player, "Defeat" and
//                   OnLoseMatch on every AI; otherwise "Defeat" and OnLoseMatch on the player, "Victory" and
//                   OnWinMatch on the AI at winningAi, "Defeat" and OnLoseMatch on the others.
class LevelKind : public platform::Component {
 public:
  virtual LevelType levelType() const = 0;

  // The intro has ended: the round begins.
  virtual void StartLevel() = 0;
  // The kind's share of the player's victory, before the result shows.
  virtual void OnVictory() {}
  // The director has settled the end of the round: the kind shows it on its contestants. For the wind-up
  // and the final this comes before the director's own Victory or Defeat; for a race after the Defeat.
  virtual void OnRoundSettled(const RoundOutcome& outcome) {}

  // Where the contestants stand, in world coordinates, the AIs in their list order. Races compare the
  // forward axis (z), the final the height (y); in both, ties go to the player. Empty: no player.
  virtual std::optional<platform::Vec3> PlayerPosition() const = 0;
  virtual std::vector<platform::Vec3> AiPositions() const = 0;
  // The same into a list the caller keeps, for reading every frame without allocating; a kind that
  // overrides it reuses the list's room.
  virtual void AiPositionsInto(std::vector<platform::Vec3>& out) const { out = AiPositions(); }
};

}  // namespace quizdown
