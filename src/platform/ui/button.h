#pragma once
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

// Clicks when the pointer goes down on it and comes up over it again.
class Button : public Selectable {
 public:
  UiEvent<> onClick;

  // Shorthands for onClick.
  UiEvent<>::ListenerId AddListener(std::function<void()> listener) { return onClick.AddListener(std::move(listener)); }
  void RemoveAllListeners() { onClick.RemoveAllListeners(); }

  // From the press on it until the pointer is released (or the button stops being interactable).
  bool isPressed() const { return pressed_; }
  // A click from code: runs the listeners when the button is interactable, as a tap would.
  void Click();

  void OnDisable() override { pressed_ = false; }

 private:
  friend class UiSystem;
  bool pressed_ = false;
};

}  // namespace platform
