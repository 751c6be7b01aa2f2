#include "app/game_main.h"

namespace app {

void RegisterGame(platform::World& world) {
  (void)world;  // scenes arrive with the game code
}

}  // namespace app
