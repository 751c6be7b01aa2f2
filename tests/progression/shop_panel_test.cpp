/*
 * Covers the shop from two sides: the panel that trades places with the menu, and the loader that
 * turns a JSON list into items plus a list of errors. The panel test builds two small scenes by
 * hand and checks both visibility groups as well as the static open flag. The loader tests run
 * once on a temporary folder with deliberate faults and once on the embedded content.
 */
#include <gtest/gtest.h>

#include "content/shop_loader.h"
#include "platform/game_object.h"
#include "platform/ui/visibility_group.h"
#include "progression/shop_panel.h"
#include "support/temp_content.h"
#include "support/test_world.h"

using quizdown::ShopItem;
using quizdown::ShopPanel;
using testing_support::TestWorld;

namespace {

TEST(ShopPanelTest, OpensOverTheMenuAndGoesBack) {
  // The shop starts hidden and gets its menu group by hand, so the menu object has to be created
  // first. Level holds no shop at all, which makes loading it a way to remove an open panel.
  TestWorld w([](platform::World& world) {
    world.registry().AddScene("Menu", [](platform::World& s) {
      auto& menu = s.CreateObject("Main Menu").AddComponent<platform::VisibilityGroup>();
      platform::GameObject& root = s.CreateObject("Shop");
      root.AddComponent<platform::VisibilityGroup>().Hide();
      root.AddComponent<ShopPanel>().cgMenu = &menu;
    });
    world.registry().AddScene("Level", [](platform::World& s) { s.CreateObject("Scenery"); });
  });
  ASSERT_TRUE(w.LoadScene("Menu"));
  w.Step();
  ShopPanel& shop = *ShopPanel::Instance;
  auto& own = *shop.gameObject().GetComponent<platform::VisibilityGroup>();
  shop.ShopPressed();
  EXPECT_TRUE(ShopPanel::IsOpen);
  EXPECT_EQ(own.alpha, 1);
  EXPECT_TRUE(own.interactable && own.blocksInput);
  EXPECT_EQ(shop.cgMenu->alpha, 0);
  EXPECT_FALSE(shop.cgMenu->interactable || shop.cgMenu->blocksInput);
  shop.BackPressed();
  EXPECT_FALSE(ShopPanel::IsOpen);
  EXPECT_EQ(own.alpha, 0);
  EXPECT_TRUE(shop.cgMenu->interactable && shop.cgMenu->blocksInput);

  shop.ShopPressed();
  ASSERT_TRUE(w.LoadScene("Level"));  // leaving the menu with the shop open
  // IsOpen is static and outlives the panel, so it has to be reset when the scene goes. The
  // references shop and own are not used from here on, since their objects left with Menu.
  EXPECT_FALSE(ShopPanel::IsOpen);
}

TEST(ShopLoader, ReadsItemsAndLeavesOutFaultyOnes) {
  testing_support::TempContent dir;
  // The cape has no sprite and still counts as valid. The last two entries each break one rule: a
  // priceType of 2, and a priceCost that is text.
  dir.Write("shop/shop_items.json", R"({"items": [
    {"id": "hat", "title": "Top hat", "prefabName": "Hat Top", "priceType": 0, "priceCost": 250, "sprite": "shop/hat.png"},
    {"id": "cape", "title": "Cape", "prefabName": "Cape", "priceType": 1, "priceCost": 5},
    {"id": "odd", "title": "Odd", "prefabName": "Odd", "priceType": 2, "priceCost": 5},
    {"id": "free", "title": "Free", "prefabName": "Free", "priceType": 0, "priceCost": "none"}]})");
  const auto load = quizdown::LoadShopItems(dir.Store());
  ASSERT_EQ(load.items.size(), 2u);
  EXPECT_EQ(load.items[0].prefabName, "Hat Top");
  EXPECT_EQ(load.items[0].priceCost, 250);
  EXPECT_EQ(load.items[1].priceType, ShopItem::PriceType::LEVEL);
  // Errors name the position in the source array, 2 and 3, even though only two items were kept.
  ASSERT_EQ(load.errors.size(), 2u);
  EXPECT_EQ(load.errors[0].Message(),
            "shop/shop_items.json, items[2] \"odd\": \"priceType\" must be 0 (coins) or 1 (level)");
  EXPECT_EQ(load.errors[1].Message(), "shop/shop_items.json, items[3] \"free\": \"priceCost\" must be a whole number");
}

TEST(ShopLoader, ShippedItemsLoadCleanly) {
  const auto load = quizdown::LoadShopItems(platform::ContentStore::Embedded());
  // Each error becomes its own test failure with its message, so one run lists every faulty entry.
  for (const auto& e : load.errors) ADD_FAILURE() << e.Message();
}

}  // namespace
