/*
 * Follows the reward chest from stored points to payout. Progress is kept under "CHEST", each
 * added unit is worth ten points, and fifty points fill the chest, which then pays 100 coins and
 * starts again from zero. The tests seed the store, load a scene with the chest wired to its
 * meter, text, animator and coins, add progress and compare the display with what was saved. The
 * saved value empties at once, while the visible opening plays out over several seconds.
 */
#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/chest_manager.h"
#include "progression/currency_manager.h"
#include "support/test_world.h"

using platform::LogLevel;
using quizdown::ChestManager;
using quizdown::CurrencyManager;
using testing_support::TestWorld;

namespace {

// The text "authored" is a marker: as long as it is there, the chest has not drawn its percentage.
void Register(platform::World& world) {
  world.registry().AddScene("Level", [](platform::World& w) {
    w.CreateObject("Coins").AddComponent<CurrencyManager>();
    auto& chest = w.CreateObject("Chest").AddComponent<ChestManager>();
    chest.fillChestImage = &w.CreateObject("Meter").AddComponent<platform::Image>();
    auto& text = w.CreateObject("Percent").AddComponent<platform::Text>();
    text.text = "authored";
    chest.progressionText = &text;
    chest.chestAnimator = &w.CreateObject("Chest Model").AddComponent<platform::Animator>();
    auto& coins = w.CreateObject("Chest Coins");
    coins.SetActive(false);
    chest.coins = &coins;
  });
}

class Chest : public ::testing::Test {
 protected:
  // The stored points must be written before the scene loads, as the chest reads them while
  // starting up.
  ChestManager& Start(int stored) {
    w.prefs().SetInt("CHEST", stored);
    EXPECT_TRUE(w.LoadScene("Level"));
    w.Step();
    return *ChestManager::Instance;
  }
  TestWorld w{Register};
};

TEST_F(Chest, TheFirstFrameLoadsWithoutDrawingTheMeter) {
  ChestManager& chest = Start(30);
  EXPECT_EQ(chest.currentProgression, 30);
  EXPECT_EQ(chest.maxProgression, 50);
  EXPECT_EQ(chest.progressionText->text, "authored");
}

// The fill is points over 50 and may pass 1, while the text stops at 100%: 40 + 7 * 10 = 110 gives
// 2.2. Reaching exactly 50 already opens the chest. Coins start at 100, so 200 means one payout.
TEST_F(Chest, AdditionsFillAndAFullChestPaysAndEmpties) {
  struct Case {
    int stored, added;
    float fill;
    const char* text;
    int storedAfter, coinsAfter;
    bool opens;
  };
  const Case cases[] = {
      {0, 3, 0.6f, "60%", 30, 100, false},
      {0, 5, 1.0f, "100%", 0, 200, true},
      {40, 7, 2.2f, "100%", 0, 200, true},  // the 60 points past full are dropped
      {10, 1, 0.4f, "40%", 20, 100, false},
  };
  for (const Case& c : cases) {
    // A new world for each case keeps points and coins of one row out of the next.
    TestWorld fresh{Register};
    fresh.prefs().SetInt("CHEST", c.stored);
    ASSERT_TRUE(fresh.LoadScene("Level"));
    fresh.Step();
    ChestManager& chest = *ChestManager::Instance;
    chest.AddProgression(c.added);
    EXPECT_FLOAT_EQ(chest.fillChestImage->fillAmount, c.fill) << c.stored << "+" << c.added;
    EXPECT_EQ(chest.progressionText->text, c.text);
    EXPECT_EQ(fresh.prefs().GetInt("CHEST", -1), c.storedAfter);
    EXPECT_EQ(chest.currentProgression, c.storedAfter);
    EXPECT_EQ(CurrencyManager::Instance->coins, c.coinsAfter);
    EXPECT_EQ(chest.progressionText->gameObject().activeSelf(), !c.opens);
  }
}

// At time scale 0.6, 2.15 real seconds are only 1.29 scaled ones, so a chest waiting on scaled
// time would miss these checks. The lid starts between 2.0 and 2.15 s, and the coins appear
// between 5.45 and 5.6 s.
TEST_F(Chest, TheOpeningRunsOnRealTimeThroughTheVictorySlowMotion) {
  ChestManager& chest = Start(0);
  w->SetTimeScale(0.6f);
  chest.AddProgression(6);
  EXPECT_FALSE(chest.progressionText->gameObject().activeSelf());
  w.StepSeconds(2.0);
  EXPECT_EQ(chest.chestAnimator->currentState(), "");
  w.StepSeconds(0.15);
  EXPECT_EQ(chest.chestAnimator->currentState(), "ChestOpening");
  EXPECT_FALSE(chest.coins->activeSelf());
  w.StepSeconds(3.3);
  EXPECT_FALSE(chest.coins->activeSelf());
  w.StepSeconds(0.15);
  EXPECT_TRUE(chest.coins->activeSelf());
  EXPECT_FLOAT_EQ(chest.fillChestImage->fillAmount, 1.2f);  // stays full; the image clamps it
  EXPECT_FLOAT_EQ(chest.fillChestImage->clampedFillAmount(), 1.0f);
  // Once the coins are out, the meter shows the emptied chest the menu will show.
  w.StepSeconds(ChestManager::emptiedDelay + 0.05);
  EXPECT_FLOAT_EQ(chest.fillChestImage->fillAmount, 0);
  EXPECT_EQ(w.prefs().GetInt("CHEST", -1), 0);
}

// This chest has none of its image, text, animator or coins fields set, so opening must also cope
// without them. The payout goes straight to the saved balance, 100 + 100, and an error is logged.
TEST_F(Chest, AChestOpenedWithoutACurrencyComponentStillPaysIntoTheStore) {
  auto& chest = w->CreateObject("Chest").AddComponent<ChestManager>();
  w.Step();
  chest.AddProgression(5);
  EXPECT_EQ(w.prefs().GetInt("COINS"), 200);
  EXPECT_TRUE(w.log().ContainsSubstring(LogLevel::Error, "without a CurrencyManager"));
}

}  // namespace
