/*
 * Swaps the shop with the menu and records in a static flag which of them shows.
 */
#include "progression/shop_panel.h"

#include "platform/game_object.h"
#include "platform/ui/visibility_group.h"

namespace quizdown {

bool ShopPanel::IsOpen = false;
platform::Ref<ShopPanel> ShopPanel::Instance;

void ShopPanel::OnDestroy() {
  // If a newer shop has already taken Instance, the flag belongs to that one and stays untouched.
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

}  // namespace quizdown
