#pragma once
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "sim/bot_hand.h"
#include "sim/level_bot.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace quizdown {

class LevelKind;

// Plays the player's part as a person would, through the pointer and keys only: on the menu it picks a
// country when asked and presses play; in a round it hands each frame to the bot of the round's level
// kind; on the end panel it presses next, or the menu button after a loss. Lives across scene loads. All
// its draws come from the world's seeded random.
class PlayerBot : public platform::Component {
 public:
  BotChoices choices;
  int matchesToStart = 0;     // presses play on the menu while this is above 0, counting it down
  float panelDelay = 0.4f;    // real seconds a shown button is looked at before it is pressed

  void Awake() override;
  void Update() override;

  // Answers given so far over every round, and how many were right.
  const BotTally& tally() const { return tally_; }

 private:
  void UseMenu();
  void UseEndPanel();
  void PlayRound();

  std::unique_ptr<BotHand> hand_;
  std::unique_ptr<LevelBot> levelBot_;
  platform::Ref<LevelKind> levelKind_;  // the kind levelBot_ plays
  BotTally tally_;
  std::string scene_;
  bool menuSeen_ = false;  // the loaded scene is the menu: leaving it means a match has started
};

}  // namespace quizdown
