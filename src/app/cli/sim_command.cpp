#include <cstdio>

#include "app/app_services.h"
#include "app/cli/commands.h"
#include "platform/world.h"
#include "scenes/scene_catalog.h"

namespace app {

int RunSim(const AppOptions& options, const SimOptions& sim) {
  platform::World world(MakeDesktopServices(options));
  scenes::RegisterAll(world);
  if (sim.listScenes) {
    for (const auto& [name, kind] : world.registry().Scenes()) std::printf("%s %s\n", name.c_str(), kind.c_str());
    return 0;
  }
  if (sim.scene.empty() && sim.matches == 0) {
    std::fprintf(stderr, "quizdown: sim needs --scene NAME, --matches N or --list-scenes (see quizdown sim --help)\n");
    return 2;
  }
  if (!sim.scene.empty() && !world.registry().FindScene(sim.scene)) {
    std::fprintf(stderr, "quizdown: no scene named '%s' (see quizdown sim --list-scenes)\n", sim.scene.c_str());
    return 2;
  }
  std::fprintf(stderr, "quizdown: no bot can play yet: the level kinds bring their bots\n");
  return 2;
}

}  // namespace app
