/*
 * Covers how a coin balance is shortened for display and how it is loaded, changed, shown and
 * stored. GetSuffix is tested alone; the balance tests mostly go through Start(), which loads the
 * level and runs a frame so that the stored amount is read. Anything that should be in the store
 * or the quest pool has to be set before that call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "progression/currency_manager.h"
#include "progression/progression_scene.h"
#include "support/test_world.h"

using quizdown::CurrencyManager;
using testing_support::TestWorld;

namespace {

TEST(CoinShortForm, CutsToThreeDigitsWithASuffixAboveNineThousandNineHundredNinetyNine) {
  struct Case {
    std::int64_t num;
    const char* shown;
  };
  // The edges of each step matter most: 999999 must give 999K, since rounding would make it 1000K.
  // Negative amounts are not shortened, and the lowest 64-bit value has no positive counterpart,
  // so it cannot simply be negated and formatted.
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {9999, "9,999"},
      {10000, "10.0K"},
      {10999, "10.9K"},  // cut, never rounded up
      {99999, "99.9K"},
      {100000, "100K"},
      {999999, "999K"},
      {1000000, "1.00M"},
      {1234567, "1.23M"},
      {2147483647, "2.14B"},
      {1234567890123, "1.23T"},
      {1234567890123456, "1.23Qa"},
      {std::numeric_limits<std::int64_t>::max(), "9.22Qi"},
      {-5, "-5"},
      {-1234567, "-1,234,567"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(CurrencyManager::GetSuffix(c.num), c.shown) << c.num;
}

class Coins : public ::testing::Test {
 protected:
  CurrencyManager& Start() {
    EXPECT_TRUE(w.LoadScene("Level"));
    w.Step();
    return *CurrencyManager::Instance;
  }
  TestWorld w{testing_support::RegisterProgressionScenes};
};

TEST_F(Coins, AFreshStoreShowsOneHundredOnEveryTextWithoutWritingIt) {
  // The quest list is shared by the whole process. Emptying it before the level loads keeps quests
  // left by another test out of this one.
  testing_support::QuestPoolDefs().clear();
  CurrencyManager& coins = Start();
  EXPECT_EQ(coins.coins, 100);
  for (auto& text : coins.coinsTexts) EXPECT_EQ(text->text, "100");
  // The 100 is only a default; the key appears with the first change.
  EXPECT_FALSE(w.prefs().HasKey("COINS"));
}

TEST_F(Coins, EveryChangeIsShownAndStoredAtOnce) {
  testing_support::QuestPoolDefs().clear();
  CurrencyManager& coins = Start();
  coins.AddCoins(9900);
  // 100 + 9900 reaches 10000, the first amount that is shortened. The second text is checked to
  // show that the update reaches past the first.
  EXPECT_EQ(coins.coinsTexts[1]->text, "10.0K");
  EXPECT_EQ(w.prefs().GetInt("COINS"), 10000);
  w.Restart();
  EXPECT_EQ(Start().coins, 10000);
}

TEST_F(Coins, AHugeRewardStopsAtTheLargestBalance) {
  testing_support::QuestPoolDefs().clear();
  w.prefs().SetInt("COINS", std::numeric_limits<int>::max() - 5);
  CurrencyManager& coins = Start();
  // The plain sum would pass the top of an int by 95 and overflow.
  coins.AddCoins(100);
  EXPECT_EQ(coins.coins, std::numeric_limits<int>::max());
}

TEST_F(Coins, ARewardBeforeTheFirstFrameAddsToTheStoredBalance) {
  w.prefs().SetInt("COINS", 40);
  auto& coins = w->CreateObject("Coins").AddComponent<CurrencyManager>();
  // No frame has run yet, so the call itself must read the stored 40 before adding. The first
  // frame then has to leave 45 in place rather than add or load over it.
  coins.AddCoins(5);
  EXPECT_EQ(w.prefs().GetInt("COINS"), 45);
  w.Step();
  EXPECT_EQ(coins.coins, 45);
}

TEST_F(Coins, OpenCoinShopActivatesThePanel) {
  auto& coins = w->CreateObject("Coins").AddComponent<CurrencyManager>();
  auto& shop = w->CreateObject("Coin Shop");
  shop.SetActive(false);
  coins.coinShop = &shop;
  // No frame is stepped, so the panel has to open within the call.
  coins.OpenCoinShop();
  EXPECT_TRUE(shop.activeSelf());
}

}  // namespace
