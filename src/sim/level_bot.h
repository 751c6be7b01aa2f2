#pragma once
#include <memory>

namespace platform {
class Random;
class World;
}  // namespace platform

namespace quizdown {

class BotHand;
class LevelKind;

// How the bot answers: right with the chance `skill`, or any answer as likely when guessing.
struct BotChoices {
  double skill = 1.0;
  bool guess = false;
  float reactionDelay = 0.6f;  // game seconds from seeing a question to acting on it
};

// Answers the bot has given so far, and how many were right.
struct BotTally {
  int answered = 0;
  int right = 0;
};

struct BotTurn {
  platform::World& world;
  BotHand& hand;
  const BotChoices& choices;
  BotTally& tally;
};

// The bot's share of one level kind: each frame of a running round it reads what a player sees and acts
// with the hand. One is made per level scene, from the scene's level kind.
class LevelBot {
 public:
  virtual ~LevelBot() = default;
  virtual void Play(BotTurn& turn) = 0;
};

// The bot for a kind, or none for a kind the bot cannot play yet.
std::unique_ptr<LevelBot> MakeLevelBot(LevelKind& kind);

// The answer to give among `count`, of which `right` is the right one (-1: unknown): right with the
// chance of the skill, else each wrong one as likely; any as likely when guessing or the right is unknown.
int PickAnswer(platform::Random& random, int count, int right, const BotChoices& choices);

}  // namespace quizdown
