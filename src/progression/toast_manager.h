#pragma once
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene/scene_registry.h"
#include "progression/toast.h"

namespace platform {
class GameObject;
}

namespace quizdown {

// Puts up toast cards. There is no queue: each toast shows at once, so close ones share the screen.
class ToastManager : public platform::Component {
 public:
  static platform::Ref<ToastManager> Instance;  // the one created last

  platform::Ref<platform::GameObject> toastParent;  // scene data: cards are placed under it
  platform::Template toastPrefab;                   // scene data: the card, carrying a ToastView

  void Awake() override { Instance = this; }

  void AddToast(Toast::ToastType type, const std::string& title, const std::string& body);
  void DisplayToast(const Toast& toast);
  // Each card reports its end; nothing is kept per card.
  void OnToastExpired() {}
};

}  // namespace quizdown
