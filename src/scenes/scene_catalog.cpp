#include "scenes/scene_catalog.h"

namespace scenes {

void RegisterAll(platform::World& world) {
  // Each scene family adds its registration call here as it is authored.
  (void)world;
}

}  // namespace scenes
