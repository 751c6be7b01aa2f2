/*
 * Plays level scenes with a bot and no window, and checks at fixed moments of each round what
 * would be drawn. The runner calls a hook on its frames; the hook lists the drawn elements near a
 * moment, runs the layout rules at the moment itself and folds repeats into one finding. Once the
 * round ends, the scene's findings are printed in the order they were first seen. Findings and
 * unsettled rounds are added up, and a sum above 0 makes the exit code 1.
 */
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/app_services.h"
#include "app/cli/commands.h"
#include "app/cli/temporary_data_dir.h"
#include "content/playable_content.h"
#include "match/level_type.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"
#include "render/layout_rules.h"
#include "render/renderer.h"
#include "scenes/scene_catalog.h"
#include "sim/sim_runner.h"

namespace app {

namespace {

// The moments of a round that are checked: game seconds after its scene loads, then every second until it
// is settled. The frames just before each are gathered too, so what animates in is seen as it would be.
constexpr double kFirstMoment = 1.0;
constexpr double kMomentEvery = 1.0;
// Shorter than the step between moments, which saves work: for the moment at 2 s, frames are
// listed from 1.4 s on, and those between 1 and 1.4 s are skipped.
constexpr double kWarmUpSeconds = 0.6;

std::vector<std::string> LevelScenes(platform::World& world) {
  std::vector<std::string> names;
  for (const auto& [name, kind] : world.registry().Scenes())
    if (quizdown::LevelTypeNamed(kind)) names.push_back(name);
  return names;
}

// One finding per scene, rule and pair of elements: the moments it was seen at are counted, the first named.
struct Seen {
  double firstMoment = 0;
  int moments = 0;
};

}  // namespace

int RunCheckLayout(const AppOptions& options, const CheckLayoutOptions& check) {
  // Declared before the world so that it outlives it: the world's services keep their files there.
  TemporaryDataDir temporary;
  if (temporary.path().empty()) {
    std::fprintf(stderr, "quizdown: no temporary data folder could be made\n");
    return 1;
  }
  AppOptions run = options;
  run.dataDir = temporary.path();
  run.scratchDataDir = true;
  // 0 would seed from the clock; a fixed seed lets a finding be met again on the next run.
  if (run.seed == 0) run.seed = 1;
  platform::Services services = MakeDesktopServices(run);
  services.prefs = std::make_unique<platform::MemoryPreferenceStore>();
  platform::World world(std::move(services));
  scenes::RegisterAll(world);
  if (const auto why = quizdown::UnplayableContent(world.content())) {
    std::fprintf(stderr, "quizdown: %s\n", why->c_str());
    return 1;
  }
  std::vector<std::string> scenes = LevelScenes(world);
  if (!check.scene.empty()) {
    if (std::find(scenes.begin(), scenes.end(), check.scene) == scenes.end()) {
      std::fprintf(stderr, "quizdown: no level scene named '%s' (see quizdown sim --list-scenes)\n", check.scene.c_str());
      return 2;
    }
    scenes = {check.scene};
  }
  render::Renderer renderer;
  if (!renderer.InitForListing(world.content())) {
    std::fprintf(stderr, "quizdown: the renderer cannot start (see the log above)\n");
    return 1;
  }
  const platform::Vec2 screen(static_cast<float>(check.width), static_cast<float>(check.height));
  world.ui().safeAreaInset = check.safeArea;
  world.SetScreenSize(screen);

  char shape[32];
  std::snprintf(shape, sizeof shape, "%dx%d", check.width, check.height);
  render::LayoutLimits limits;
  render::DrawnList drawn, before;
  int reported = 0;
  quizdown::SimRunner runner(world, {1.0, false});
  for (const std::string& scene : scenes) {
    std::map<std::string, Seen> seen;
    // The map sorts by key; this list keeps the order of first sight for printing.
    std::vector<std::string> order;
    double loaded = -1;
    double next = kFirstMoment;
    int moments = 0;
    runner.onFrame = [&] {
      // The hook first runs one frame into the scene, so the load lies one frame back.
      if (loaded < 0) loaded = world.time().time - quizdown::SimRunner::kFrame;
      const double since = world.time().time - loaded;
      if (since < next - kWarmUpSeconds) return;
      // The frame listed last becomes `before`, which the rules get beside the new one; swapping
      // saves a copy.
      std::swap(drawn, before);
      renderer.ListDrawn(world, world.screenSize(), drawn);
      // The small margin keeps a sum of frame times that falls just short of 1 s from missing its
      // moment by a frame.
      if (since + 1e-6 < next) return;
      ++moments;
      if (options.verbose)
        for (const render::DrawnElement& e : drawn.elements)
          std::printf("  %s %.0f s: %s %s box %.0f,%.0f-%.0f,%.0f size %.1f alpha %.2f%s%s\n", scene.c_str(), next,
                      render::DrawnKindName(e.kind), e.name.c_str(), e.box.min.x, e.box.min.y, e.box.max.x, e.box.max.y, e.textSize,
                      e.alpha, e.mustRead ? " must-read" : "", e.inWorld ? " (world)" : "");
      for (const render::LayoutFinding& f : render::CheckLayout(drawn, &before, limits)) {
        const std::string key = f.rule + ": " + f.what + (f.other.empty() ? "" : " under " + f.other);
        // Met at 3 s and again at 4 s, a finding is one entry with firstMoment 3 and moments 2.
        auto [it, fresh] = seen.try_emplace(key, Seen{next, 0});
        if (fresh) order.push_back(key);
        ++it->second.moments;
      }
      next += kMomentEvery;
    };
    const quizdown::RoundResult round = runner.PlayRound(scene);
    for (const std::string& key : order) {
      const Seen& s = seen[key];
      std::printf("%s %s at %.0f s (%d of %d moments): %s\n", scene.c_str(), shape, s.firstMoment, s.moments, moments, key.c_str());
    }
    std::printf("%s %s: %d moments checked, %zu findings%s\n", scene.c_str(), shape, moments, order.size(),
                round.decided ? "" : " (the round was not settled)");
    // A scene with two findings whose round was not settled adds 3.
    reported += static_cast<int>(order.size()) + (round.decided ? 0 : 1);
  }
  // The hook refers to variables of the last scene's pass through the loop, which are gone by now.
  runner.onFrame = nullptr;
  std::printf("check-layout %s: %zu scenes, %d findings\n", shape, scenes.size(), reported);
  return reported > 0 ? 1 : 0;
}

}  // namespace app
