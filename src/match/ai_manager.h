#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace quizdown {

// Hands every AI opponent a player-like name, never the same text twice in one round, and never the
// player's own name (compared folded, so case and accents do not tell them apart).
class AiManager : public platform::Component {
 public:
  static platform::Ref<AiManager> Instance;

  std::vector<std::string> allUsernames;  // scene data
  std::vector<std::string> usernamesThisRound;

  void Awake() override;
  void Start() override;

  // Called by the match sequencer before every round's scene loads.
  void StartRound();
  // Empty when no names are authored. Once every distinct name is taken this round, a drawn name
  // comes back with a number appended ("Name2", "Name3", …), so opponents still differ.
  std::string GetRandomUsername();

 private:
  bool warnedExhausted_ = false;
};

}  // namespace quizdown
