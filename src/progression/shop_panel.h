#pragma once
#include <string>
#include <utility>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene/scene_registry.h"
#include "progression/shop_item.h"

namespace platform {
class GameObject;
class VisibilityGroup;
}  // namespace platform

namespace quizdown {

// The shop screen of the menu: switches between the menu and itself. It does not sell yet: a tap on an
// item says, in a toast, what stands between the player and it.
class ShopPanel : public platform::Component {
 public:
  static bool IsOpen;
  static platform::Ref<ShopPanel> Instance;

  platform::Ref<platform::VisibilityGroup> cgMenu;  // scene data
  platform::Ref<platform::GameObject> cellParent;   // scene data
  platform::Template cellPrefab;                    // scene data
  ShopItem allShopItems;                            // scene data: one item

  void Awake() override { Instance = this; }
  // A shop that leaves with its scene no longer shows.
  void OnDestroy() override;

  void ShopPressed() { Show(); }
  void BackPressed() { Hide(); }
  void Show();
  void Hide();
  // A tap on an item's cell.
  void ItemPressed(const ShopItem& item);
  // What that tap says: a title and a line, from the item's price and the player's coins.
  static std::pair<std::string, std::string> WhyNot(const ShopItem& item, int coins);
};

}  // namespace quizdown
