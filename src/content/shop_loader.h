#pragma once
#include <vector>

#include "content/content_error.h"
#include "progression/shop_item.h"

namespace platform {
class ContentStore;
}

namespace quizdown {

struct ShopLoad {
  std::vector<ShopItem> items;
  ContentErrors errors;
};

inline constexpr const char* kShopItemsFile = "shop/shop_items.json";

// A faulty item is left out and reported.
ShopLoad LoadShopItems(const platform::ContentStore& content);

}  // namespace quizdown
