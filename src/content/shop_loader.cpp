/*
 * Reads the shop file into a list of items and a list of errors. Each entry is checked for field
 * types, then for values, and is added only after passing both. A file or array that can't be read
 * ends the load early with an empty item list.
 */
#include "content/shop_loader.h"

#include "content/json_fields.h"
#include "platform/services/content_store.h"

namespace quizdown {

ShopLoad LoadShopItems(const platform::ContentStore& content) {
  ShopLoad load;
  const std::string path = kShopItemsFile;
  const std::optional<nlohmann::json> root = ReadJsonFile(content, path, load.errors);
  if (!root) return load;
  const nlohmann::json* items = TopLevelArray(*root, "items", path, load.errors);
  if (!items) return load;
  for (size_t i = 0; i < items->size(); ++i) {
    const nlohmann::json& value = (*items)[i];
    // The number is the place in the file, not in load.items: if items[1] is faulty, items[2] ends
    // up at position 1 of the result.
    std::string name = "items[" + std::to_string(i) + "]";
    if (value.is_object())
      if (const auto id = value.find("id"); id != value.end() && id->is_string())
        name += " \"" + id->get_ref<const std::string&>() + "\"";
    JsonEntry entry(value, path, name, load.errors);
    if (!entry.isObject()) continue;

    ShopItem item;
    // Read as a plain int so that an unknown number can be rejected before it is cast to the enum.
    int priceType = 0;
    entry.String("id", item.id);
    entry.String("title", item.title);
    entry.String("prefabName", item.prefabName);
    entry.Int("priceType", priceType);
    entry.Int("priceCost", item.priceCost);
    entry.String("sprite", item.sprite, false);
    if (!entry.ok()) continue;
    if (priceType != 0 && priceType != 1) entry.Fail("\"priceType\" must be 0 (coins) or 1 (level)");
    if (item.priceCost < 0) entry.Fail("\"priceCost\" must not be negative");
    if (!entry.ok()) continue;
    item.priceType = static_cast<ShopItem::PriceType>(priceType);
    load.items.push_back(std::move(item));
  }
  return load;
}

}  // namespace quizdown
