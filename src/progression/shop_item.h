#pragma once
#include <string>

namespace quizdown {

// An item of the shop, priced in coins or by a level to reach.
struct ShopItem {
  enum class PriceType { COINS = 0, LEVEL = 1 };

  std::string id;
  std::string title;
  std::string prefabName;  // the template the item stands for
  PriceType priceType = PriceType::COINS;
  int priceCost = 0;
  std::string sprite;  // content name of the item's picture
};

}  // namespace quizdown
