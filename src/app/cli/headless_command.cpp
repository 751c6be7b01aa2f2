#include <cstdio>
#include <optional>
#include <string>

#include "app/app_services.h"
#include "app/cli/commands.h"
#include "app/cli/temporary_data_dir.h"
#include "app/sound_output.h"
#include "content/playable_content.h"
#include "platform/world.h"
#include "scenes/scene_catalog.h"
#include "sim/player_bot.h"

namespace app {

// The game without a window: runs the start scene (or the one asked for) at 60 frames a second and says
// what happens; with a bot, the bot plays the player's part as in the window.
int RunHeadless(const AppOptions& options, double seconds, const WindowOptions& w) {
  AppOptions run = options;
  std::optional<TemporaryDataDir> botProfile;
  if (!GiveBotItsOwnProfile(w.bot, run, botProfile)) return 1;
  std::string dataDir;
  platform::Services services = MakeDesktopServices(run, &dataDir);
  // Faster than real time: no device plays it, but the mix file gets every block.
  SoundOutput sound;
  std::string error;
  if (!sound.Attach(services, run, false, &error)) {
    std::fprintf(stderr, "quizdown: cannot write the mix: %s\n", error.c_str());
    return 1;
  }
  int code = 0;
  {
    platform::World world(std::move(services));
    scenes::RegisterAll(world);
    if (const auto why = quizdown::UnplayableContent(world.content())) {
      std::fprintf(stderr, "quizdown: %s\n", why->c_str());
      return 1;
    }
    if (!w.scene.empty() && !world.registry().FindScene(w.scene)) {
      std::fprintf(stderr, "quizdown: no scene named '%s' (see quizdown sim --list-scenes)\n", w.scene.c_str());
      return 2;
    }
    std::printf("quizdown %s (no window): data in %s, content from %s\n", platform::ApplicationVersion().c_str(),
                dataDir.c_str(), world.content().Describe().c_str());
    const std::string start = w.scene.empty() ? scenes::StartScene(world) : w.scene;
    if (!world.registry().FindScene(start)) {
      std::printf("no '%s' scene is registered; %zu scenes known. Nothing to play.\n", start.c_str(),
                  world.registry().Scenes().size());
      return 0;
    }
    if (w.bot) world.CreateObject("Player Bot").AddComponent<quizdown::PlayerBot>().choices.skill = w.botSkill;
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
  }
  if (!sound.Finish(&error)) {
    std::fprintf(stderr, "quizdown: %s\n", error.c_str());
    code = 1;
  } else if (!run.audioOut.empty()) {
    std::printf("mix: %s\n", run.audioOut.c_str());
  }
  return code;
}

}  // namespace app
