#pragma once
#include <optional>
#include <string>

#include "platform/math.h"

namespace platform {
class World;
class InputField;
}  // namespace platform

namespace app {

// What the page asks of the running game by the canvas's own measures: which text field a tap lands on
// (so the page can focus its input within the tap), where an element is drawn, and a summary of the game
// for the page's tests and for looking at a running game from the browser's console.
class PageProbe {
 public:
  // The canvas as laid out (CSS pixels) against the game's screen (framebuffer pixels).
  explicit PageProbe(platform::Vec2 cssPerPixel) : cssPerPixel_(cssPerPixel) {}

  // The interactable field under a framebuffer point, if any.
  static platform::InputField* FieldAt(platform::World& world, platform::Vec2 pixels);

  struct ElementBox {
    platform::Vec2 min{0}, max{0};  // CSS pixels from the canvas's top left
    float alpha = 1;
    bool interactable = true;
    std::string text;  // what its own text or its first text below it says, as written
  };
  // The top-most drawn element named by `path`: an object name, optionally after the names of objects
  // above it ("Country Selector/Country FR"), each segment matching some ancestor in order.
  std::optional<ElementBox> Element(platform::World& world, const std::string& path) const;

  struct WorldPoint {
    platform::Vec3 position{0};     // world units
    platform::Vec3 eulerAngles{0};  // its local rotation, degrees
    platform::Vec2 css{0};          // where the main camera shows it: CSS pixels from the canvas's top left
    bool inView = false;            // in front of the camera
  };
  // The first object of the 3D scene named by `path` (matched as for Element), say the dial a finger turns.
  std::optional<WorldPoint> Object(platform::World& world, const std::string& path) const;

  // A JSON object: scene, frame, game time and time scale, whether the menu is up, the focused field, the
  // player's position, whether a round's result (won, lost) and its end panel show.
  static std::string Describe(platform::World& world, long frame);

 private:
  platform::Vec2 cssPerPixel_;
};

}  // namespace app
