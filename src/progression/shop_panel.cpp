/*
 * Switches between menu and shop by showing one visibility group and hiding the other, while Show,
 * Hide and OnDestroy update the shared IsOpen flag. A tapped item goes through WhyNot, and its
 * answer is handed to the toast manager; no coins are spent.
 */
#include "progression/shop_panel.h"

#include "platform/format.h"
#include "platform/game_object.h"
#include "platform/ui/visibility_group.h"
#include "progression/currency_manager.h"
#include "progression/toast_manager.h"

namespace quizdown {

bool ShopPanel::IsOpen = false;
platform::Ref<ShopPanel> ShopPanel::Instance;

void ShopPanel::OnDestroy() {
  // IsOpen is static and outlives the panel. It is left alone when Instance already names another
  // live panel.
  if (Instance.Get() == this || !Instance) IsOpen = false;
}

void ShopPanel::Show() {
  if (auto* own = gameObject().GetComponent<platform::VisibilityGroup>()) own->Show();
  if (cgMenu) cgMenu->Hide();
  IsOpen = true;
}

void ShopPanel::Hide() {
  if (cgMenu) cgMenu->Show();
  if (auto* own = gameObject().GetComponent<platform::VisibilityGroup>()) own->Hide();
  IsOpen = false;
}

std::pair<std::string, std::string> ShopPanel::WhyNot(const ShopItem& item, int coins) {
  if (item.priceType == ShopItem::PriceType::LEVEL)
    return {"Locked", item.title + " unlocks at level " + std::to_string(item.priceCost) + "."};
  // With a cost of 500 and 120 coins the line gives 380 more to go; exactly 500 coins fall through
  // to the last answer.
  if (coins < item.priceCost)
    return {"Not enough coins", item.title + " costs " + platform::FormatN0(item.priceCost) + ": " +
                                    platform::FormatN0(static_cast<double>(item.priceCost) - coins) + " more to go."};
  return {"Coming soon", "Buying looks arrives soon: keep your coins!"};
}

void ShopPanel::ItemPressed(const ShopItem& item) {
  const int coins = CurrencyManager::Instance ? CurrencyManager::Instance->coins : 0;
  const auto [title, body] = WhyNot(item, coins);
  if (ToastManager::Instance) ToastManager::Instance->AddToast(Toast::ToastType::SHOP, title, body);
}

}  // namespace quizdown
