#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ref.h"

namespace platform {
class World;
}

namespace quizdown {

class PlayerBot;

// How the bot plays.
struct BotOptions {
  double skill = 1.0;       // chance of the right answer
  bool guess = false;       // every answer as likely instead
};

struct RoundResult {
  std::string scene;
  bool decided = false;  // the director settled the round (else it ran out of time or did not load)
  bool qualified = false;
  bool final = false;  // the match's last round, whose winner wins the match
  int place = 0;  // 1 + the AIs ahead when the round was settled
  double gameSeconds = 0;  // from the scene's load to the result
  long frames = 0;
};

struct MatchResult {
  bool finished = false;  // back in the menu with the match over
  bool won = false;  // finished with the final qualified
  std::vector<RoundResult> rounds;
  double gameSeconds = 0;
  long frames = 0;
  int qualifiedRounds() const;
};

// Plays rounds or whole matches headless at a fixed frame of 1/60 s, with a bot in the player's place.
// The world must have the game's scenes registered.
class SimRunner {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  // Game seconds a round may take before it counts as stuck: well past the longest real rounds (a
  // gap-jump round of a bot that never answers right runs near 300 s).
  static constexpr double kRoundLimit = 900;
  static constexpr double kMatchLimit = 4500;  // game seconds, likewise for a match: five such rounds

  explicit SimRunner(platform::World& world, BotOptions options = {});

  // Loads the scene and plays it until the director settles the round.
  RoundResult PlayRound(const std::string& scene);
  // From the menu's play button to the menu again.
  MatchResult PlayMatch(const std::string& menuScene = "Menu");

  // Called after every frame the runner steps, for observers.
  std::function<void()> onFrame;
  // Called in a match as each round's result is recorded.
  std::function<void(const RoundResult&)> onRound;
  // Set by an observer to end the match being played at once (it counts as unfinished).
  bool stop = false;

  PlayerBot& bot() { return *bot_; }
  long framesStepped() const { return frames_; }

 private:
  void Step();
  // The round of the loaded level scene once the director has settled it.
  bool ReadSettledRound(RoundResult& round) const;

  platform::World& world_;
  platform::Ref<PlayerBot> bot_;
  long frames_ = 0;
};

}  // namespace quizdown
