#pragma once
#include "platform/component.h"
#include "platform/routine.h"

namespace quizdown {

// A pooled effect that plays its particles after playDelay and returns itself to the pool delay seconds
// after that (game time). Taken out again early, it starts both waits afresh.
class DespawnAfter : public platform::Component {
 public:
  float playDelay = 0;  // seconds before the particles play
  float delay = 1;      // seconds it lives after playDelay

  void OnTakenFromPool() override;
  void OnReturnedToPool() override;

 private:
  platform::Routine _PlayAfterDelay();
  platform::Routine _DespawnAfterDelay();
};

}  // namespace quizdown
