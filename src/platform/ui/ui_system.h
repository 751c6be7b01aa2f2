#pragma once
// SKELETON: to be completed by the interface work.
namespace platform {

class World;
class Input;

class UiSystem {
 public:
  explicit UiSystem(World& world) : world_(world) {}
  // At the start of each frame, before Update: pointer hits on interface elements, then presses on
  // object colliders; keyboard text to the focused field.
  void ProcessInput(Input& input) {}

 private:
  World& world_;
};

}  // namespace platform
