/*
 * Builds one card from the template for each toast, attaches it to the parent if one is set, and
 * lets the card's view show the content.
 */
#include "progression/toast_manager.h"

#include "platform/game_object.h"
#include "platform/services/log.h"
#include "platform/world.h"
#include "progression/toast_view.h"

namespace quizdown {

platform::Ref<ToastManager> ToastManager::Instance;

void ToastManager::AddToast(Toast::ToastType type, const std::string& title, const std::string& body) {
  DisplayToast(Toast{type, title, body});
}

void ToastManager::DisplayToast(const Toast& toast) {
  platform::GameObject* card = world().Spawn(toastPrefab, platform::Vec3(0), platform::Quat(1, 0, 0, 0));
  if (!card) return;  // the spawn has logged the unknown template
  if (toastParent) card->transform().SetParent(&toastParent->transform(), true);
  ToastView* view = card->GetComponentInChildren<ToastView>(true);
  if (!view) {
    platform::Log::Error("Toast template '" + toastPrefab.name + "' has no ToastView.");
    // Without a view nothing could fill the card, so it is removed rather than left in the scene.
    world().Destroy(*card);
    return;
  }
  view->SetToast(toast);
}

}  // namespace quizdown
