#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <cstdio>
#include <optional>
#include <string>

#include "app/app_services.h"
#include "app/cli/commands.h"
#include "content/playable_content.h"
#include "app/cli/temporary_data_dir.h"
#include "app/sound_output.h"
#include "match/level_type.h"
#include "platform/services/file_system.h"
#include "platform/world.h"
#include "scenes/menu_scene.h"
#include "scenes/scene_catalog.h"
#include "sim/match_series.h"
#include "sim/sim_run_state.h"
#include "sim/sim_runner.h"

namespace app {

namespace {

volatile std::sig_atomic_t stopRequested = 0;  // the signal that asked
void RequestStop(int signal) { stopRequested = signal; }

// No rounds at all give 0.0 instead of a division by zero.
double Rate(int part, int whole) { return whole > 0 ? static_cast<double>(part) / whole : 0.0; }

// A scene counts as a level when its registered kind names a level type; an unknown scene name
// gives false.
bool IsLevelScene(platform::World& world, const std::string& scene) {
  for (const auto& [name, kind] : world.registry().Scenes())
    if (name == scene) return quizdown::LevelTypeNamed(kind).has_value();
  return false;
}

}  // namespace

int RunSim(const AppOptions& options, const SimOptions& sim) {
  AppOptions run = options;
  // The seed is fixed here, so a run seeded from the clock can say which seed it had.
  if (run.seed == 0) run.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1u;
  // A simulation never touches the player's saved game unless --data-dir asks for it.
  std::optional<TemporaryDataDir> temporary;
  if (run.dataDir.empty() && !sim.listScenes) {
    temporary.emplace();
    if (temporary->path().empty()) {
      std::fprintf(stderr, "quizdown: no temporary data folder could be made; give one with --data-dir\n");
      return 1;
    }
    run.dataDir = temporary->path();
    run.scratchDataDir = true;
  }
  // A resumed run's saved game is put back as it stood after the last match counted, before anything
  // reads it: a run killed mid-match leaves nothing of that match behind.
  std::string restoreError;
  std::function<void(const std::string&)> restore;
  if (sim.resume && !temporary)
    restore = [&restoreError](const std::string& dataDir) {
      const std::string statePath = dataDir + "/" + quizdown::SimRunState::kFileName;
      platform::RemoveStaleTemporaryFiles(statePath);
      if (const auto saved = quizdown::SimRunState::Load(statePath, nullptr)) saved->RestoreSavedGame(dataDir, &restoreError);
    };
  int code = 0;
  // Its mix, when asked for, is written as fast as the sim plays: the same seed gives the same file.
  SoundOutput sound;
  std::string error;
  {
    platform::Services services = MakeDesktopServices(run, nullptr, restore);
    if (!restoreError.empty()) {
      std::fprintf(stderr, "quizdown: the saved game of the run cannot be put back: %s\n", restoreError.c_str());
      return 2;
    }
    // A profile made for this run is removed at its end: its preferences need no durable writes.
    if (temporary) services.prefs = std::make_unique<platform::MemoryPreferenceStore>();
    if (!sound.Attach(services, run, false, &error)) {
      std::fprintf(stderr, "quizdown: cannot write the mix: %s\n", error.c_str());
      return 1;
    }
    platform::World world(std::move(services));
    scenes::RegisterAll(world);
    if (const auto why = quizdown::UnplayableContent(world.content())) {
      std::fprintf(stderr, "quizdown: %s\n", why->c_str());
      return 1;
    }
    if (sim.listScenes) {
      for (const auto& [name, kind] : world.registry().Scenes()) std::printf("%s %s\n", name.c_str(), kind.c_str());
      return 0;
    }
    if ((sim.resume || sim.hash || sim.check || sim.randomSkill || !sim.hashTrace.empty()) && sim.matches == 0) {
      std::fprintf(stderr, "quizdown: --resume, --hash, --check and --bot-skill random go with --matches N\n");
      code = 2;
    } else if (sim.resume && temporary) {
      std::fprintf(stderr, "quizdown: --resume goes on with the run saved in --data-dir; give that folder\n");
      code = 2;
    } else if (sim.scene.empty() && sim.matches == 0) {
      std::fprintf(stderr, "quizdown: sim needs --scene NAME, --matches N or --list-scenes (see quizdown sim --help)\n");
      code = 2;
    } else if (!sim.scene.empty() && !world.registry().FindScene(sim.scene)) {
      std::fprintf(stderr, "quizdown: no scene named '%s' (see quizdown sim --list-scenes)\n", sim.scene.c_str());
      code = 2;
    } else if (!sim.scene.empty() && sim.matches > 0) {
      std::fprintf(stderr, "quizdown: sim plays rounds of --scene or whole --matches from the menu, not both\n");
      code = 2;
    } else if (!sim.scene.empty() && !IsLevelScene(world, sim.scene)) {
      std::fprintf(stderr, "quizdown: '%s' is not a level scene: it has no rounds to play (see quizdown sim --list-scenes)\n",
                   sim.scene.c_str());
      code = 2;
    } else {
      if (sim.matches > 0) {
        quizdown::SeriesOptions series;
        series.seed = run.seed;
        series.matches = sim.matches;
        series.randomSkill = sim.randomSkill;
        series.skill = sim.botSkill;
        series.guess = sim.botGuesses;
        series.check = sim.check;
        series.hash = sim.hash;
        series.stateDir = temporary ? "" : run.dataDir;
        series.resume = sim.resume;
        series.savedGameFiles = {kPrefsFile, kLeaderboardFile};
        series.appendedFiles = {kAnalyticsFile};
        series.menuScene = scenes::kMenuScene;
        series.hashTrace = sim.hashTrace;
        // Interrupted or told to end, a long run stops within the frame, keeps the matches it completed and
        // says what it played; its exit code tells of the signal, as a shell expects.
        series.stop = &stopRequested;
        std::signal(SIGINT, RequestStop);
        std::signal(SIGTERM, RequestStop);
        code = quizdown::PlayMatchSeries(world, series, stdout, stderr);
        if (stopRequested != 0) code = 128 + stopRequested;
      } else {
        quizdown::SimRunner runner(world, {sim.botSkill, sim.botGuesses});
        const auto wallStart = std::chrono::steady_clock::now();
        const double gameStart = world.time().time;
        auto speed = [&] {
          const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
          return wall > 0 ? (world.time().time - gameStart) / wall : 0.0;
        };
        int qualified = 0;
        double longest = 0;
        for (int i = 1; i <= sim.rounds; ++i) {
          const quizdown::RoundResult round = runner.PlayRound(sim.scene);
          qualified += round.qualified ? 1 : 0;
          longest = std::max(longest, round.gameSeconds);
          std::printf("round %d: %s place=%d game_s=%.2f frames=%ld\n", i,
                      !round.decided ? "unsettled" : (round.qualified ? "qualified" : "eliminated"), round.place,
                      round.gameSeconds, round.frames);
          if (!round.decided) code = 1;
        }
        std::printf("summary: rounds=%d qualified=%d rate=%.3f longest_s=%.2f speed=%.1f\n", sim.rounds, qualified,
                    Rate(qualified, sim.rounds), longest, speed());
      }
    }
  }
  if (!sound.Finish(&error)) {
    std::fprintf(stderr, "quizdown: %s\n", error.c_str());
    code = 1;
  }
  return code;
}

}  // namespace app
