/*
 * Turns progress units into points, stores them and pays coins when the meter is full.
 * AddProgression loads the stored count if Start has not, adds to it and calls SetChest, which
 * updates the meter, pays and saves at once. The opening routine is only the show that follows, so
 * cutting it short costs the player no coins.
 */
#include "progression/chest_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/services/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "progression/currency_manager.h"
#include "state/sound_cues.h"

namespace quizdown {

platform::Ref<ChestManager> ChestManager::Instance;

void ChestManager::Start() { LoadProgression(); }

// May run twice, from an early AddProgression and again from Start; the second read finds the sum
// SetChest stored.
void ChestManager::LoadProgression() {
  loaded_ = true;
  currentProgression = ReadPref(world().prefs(), ppChest, 0);
  maxProgression = fullChest;
}

void ChestManager::AddProgression(int n) {
  // Points added before the first frame still land on the stored ones.
  if (!loaded_) LoadProgression();
  // Saturating: a stored count at the top must not wrap round to an empty chest.
  const std::int64_t points = std::clamp<std::int64_t>(std::int64_t{pointsPerUnit} * n, INT_MIN, INT_MAX);
  currentProgression = SaturatingAdd(currentProgression, static_cast<int>(points));
  SetChest();
}

// Writes the count back at its end, so the stored one must be loaded before. At 30 of 50 points
// the text reads 60%.
void ChestManager::SetChest() {
  const float fill = static_cast<float>(currentProgression) / static_cast<float>(maxProgression);
  const float clamped = fill < 0 ? 0.0f : (fill > 1 ? 1.0f : fill);
  if (fillChestImage) fillChestImage->fillAmount = fill;
  if (progressionText) progressionText->SetRichText(std::to_string(static_cast<int>(std::floor(clamped * 100))) + "%");
  if (currentProgression >= maxProgression) {
    // Emptied before the write below, so a full chest is not stored and cannot pay again after a
    // restart.
    currentProgression = 0;  // points past a full chest are dropped
    if (CurrencyManager::Instance) {
      CurrencyManager::Instance->AddCoins(chestReward);
    } else {
      platform::Log::Error(
          "The chest opened in a scene without a CurrencyManager; its coins go to the stored balance.");
      CurrencyManager::AddStoredCoins(world().prefs(), chestReward);
    }
    StartRoutine(_OpenChest());
  }
  WritePref(world().prefs(), ppChest, currentProgression);
}

platform::Routine ChestManager::_OpenChest() {
  if (progressionText) progressionText->gameObject().SetActive(false);
  co_await platform::WaitForSecondsRealtime(openingDelay);
  if (chestAnimator) chestAnimator->Play("ChestOpening");
  world().sound().Play(cue::kChestOpen);
  co_await platform::WaitForSecondsRealtime(coinsDelay);
  if (coins) coins->SetActive(true);
  co_await platform::WaitForSecondsRealtime(emptiedDelay);
  // Read now, not when the chest filled, so points added during the show are in the meter too.
  if (fillChestImage)
    fillChestImage->fillAmount = static_cast<float>(currentProgression) / static_cast<float>(maxProgression);
}

}  // namespace quizdown
