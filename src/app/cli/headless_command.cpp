#include <cstdio>
#include <string>

#include "app/app_services.h"
#include "app/cli/commands.h"
#include "content/playable_content.h"
#include "platform/world.h"
#include "scenes/scene_catalog.h"

namespace app {

// The game without a window: runs the start scene (or the one asked for) at 60 frames a second and says
// what happens.
int RunHeadless(const AppOptions& options, double seconds, const std::string& sceneAsked) {
  std::string dataDir;
  platform::World world(MakeDesktopServices(options, &dataDir));
  scenes::RegisterAll(world);
  if (const auto why = quizdown::UnplayableContent(world.content())) {
    std::fprintf(stderr, "quizdown: %s\n", why->c_str());
    return 1;
  }
  if (!sceneAsked.empty() && !world.registry().FindScene(sceneAsked)) {
    std::fprintf(stderr, "quizdown: no scene named '%s' (see quizdown sim --list-scenes)\n", sceneAsked.c_str());
    return 2;
  }
  std::printf("quizdown %s (no window): data in %s, content from %s\n", platform::ApplicationVersion().c_str(),
              dataDir.c_str(), world.content().Describe().c_str());
  const std::string start = sceneAsked.empty() ? scenes::StartScene(world) : sceneAsked;
  if (!world.registry().FindScene(start)) {
    std::printf("no '%s' scene is registered; %zu scenes known. Nothing to play.\n", start.c_str(),
                world.registry().Scenes().size());
    return 0;
  }
  world.LoadSceneNow(start);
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
