#include <cstdio>
#include <string>

#include "app/app_services.h"
#include "app/cli/commands.h"
#include "platform/world.h"
#include "scenes/scene_catalog.h"

namespace app {

// The game without a window: runs the start scene at 60 frames a second and says what happens.
int RunHeadless(const AppOptions& options, double seconds) {
  std::string dataDir;
  platform::World world(MakeDesktopServices(options, &dataDir));
  scenes::RegisterAll(world);
  std::printf("quizdown %s (no window): data in %s, content from %s\n", platform::ApplicationVersion().c_str(),
              dataDir.c_str(), world.content().Describe().c_str());
  if (!world.registry().FindScene(scenes::kStartScene)) {
    std::printf("no '%s' scene is registered yet; %zu scenes known. Nothing to play.\n", scenes::kStartScene,
                world.registry().Scenes().size());
    return 0;
  }
  world.LoadSceneNow(scenes::kStartScene);
  std::string shown = world.sceneName();
  std::printf("scene: %s\n", shown.c_str());
  const auto frames = static_cast<long>(seconds * 60);
  for (long i = 0; i < frames; ++i) {
    world.Step(1.0f / 60.0f);
    if (world.sceneName() != shown) {
      shown = world.sceneName();
      std::printf("scene: %s (at %.1f s)\n", shown.c_str(), world.time().unscaledTime);
    }
  }
  std::printf("ran %ld frames, %.1f s of game time\n", frames, world.time().time);
  return 0;
}

}  // namespace app
