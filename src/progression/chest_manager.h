#pragma once
#include "state/dip.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace platform {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace quizdown {

// The chest meter: qualified rounds fill it; a full chest pays out and starts again from empty.
class ChestManager : public platform::Component {
 public:
  static platform::Ref<ChestManager> Instance;  // the one created last
  static constexpr IntPrefKey ppChest = PrefKeys::ppChest;
  static constexpr int pointsPerUnit = 10;
  static constexpr int fullChest = 50;
  static constexpr int chestReward = 100;
  static constexpr float openingDelay = 2.1f;  // real seconds before the lid opens
  static constexpr float coinsDelay = 3.4f;    // real seconds from the lid to the coins
  // Real seconds from the coins to the meter showing the emptied chest, as every other chest meter
  // (the menu's) shows it from then on.
  static constexpr float emptiedDelay = 1.0f;

  int currentProgression = 0;
  int maxProgression = fullChest;
  platform::Ref<platform::Image> fillChestImage;    // scene data
  platform::Ref<platform::Text> progressionText;    // scene data
  platform::Ref<platform::Animator> chestAnimator;  // scene data, with a state "ChestOpening"
  platform::Ref<platform::GameObject> coins;        // scene data, inactive until the chest opens

  void Awake() override { Instance = this; }
  void Start() override;

  void AddProgression(int n);
  void SetChest();

 private:
  void LoadProgression();
  platform::Routine _OpenChest();
  bool loaded_ = false;
};

}  // namespace quizdown
