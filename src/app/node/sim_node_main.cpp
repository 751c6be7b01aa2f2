// The sim's whole matches built for node (the web toolchain), so a run can be compared with the desktop
// build's: `node quizdown_sim.js --matches 3 --seed 5 --hash` prints what `quizdown sim` prints for the same
// options. Only the options of a match series; no window, no preferences on disk.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "app/app_services.h"
#include "app/cli/temporary_data_dir.h"
#include "content/playable_content.h"
#include "platform/world.h"
#include "scenes/menu_scene.h"
#include "scenes/scene_catalog.h"
#include "sim/match_series.h"

namespace {

int Usage(const char* why) {
  std::fprintf(stderr,
               "quizdown_sim: %s\nusage: quizdown_sim --matches N [--seed S] [--bot-skill P|random] [--bot-guess] "
               "[--check] [--hash] [--hash-trace FILE]\n",
               why);
  return 2;
}

bool WholeNumber(const char* text, unsigned long long max, unsigned long long& value) {
  if (!*text || std::strspn(text, "0123456789") != std::strlen(text) || std::strlen(text) > 20) return false;
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  return *end == '\0' && value <= max;
}

}  // namespace

int main(int argc, char** argv) {
  quizdown::SeriesOptions series;
  series.matches = 0;
  app::AppOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    unsigned long long number = 0;
    if (arg == "--hash") {
      series.hash = true;
    } else if (arg == "--check") {
      series.check = true;
    } else if (arg == "--bot-guess") {
      series.guess = true;
    } else if (arg == "--matches" && value && WholeNumber(value, 1000000, number) && number > 0) {
      series.matches = static_cast<int>(number);
      ++i;
    } else if (arg == "--seed" && value && WholeNumber(value, ~0ULL, number)) {
      options.seed = number;
      ++i;
    } else if (arg == "--bot-skill" && value) {
      char* end = nullptr;
      const double skill = std::strtod(value, &end);
      if (std::string(value) == "random")
        series.randomSkill = true;
      else if (*value && *end == '\0' && skill >= 0 && skill <= 1)
        series.skill = skill;
      else
        return Usage("--bot-skill takes random or a number from 0 to 1");
      ++i;
    } else if (arg == "--hash-trace" && value && *value) {
      series.hashTrace = value;
      ++i;
    } else {
      return Usage(("cannot read '" + arg + "' here").c_str());
    }
  }
  if (series.matches == 0) return Usage("--matches N is needed");
  // Seeded from the clock unless asked, as the desktop sim does; the summary says which seed it was.
  if (options.seed == 0) options.seed = static_cast<unsigned long long>(std::time(nullptr)) | 1u;
  series.seed = options.seed;
  series.menuScene = scenes::kMenuScene;

  app::TemporaryDataDir temporary;
  if (temporary.path().empty()) return Usage("no temporary data folder could be made");
  options.dataDir = temporary.path();
  options.scratchDataDir = true;
  platform::Services services = app::MakeDesktopServices(options);
  services.prefs = std::make_unique<platform::MemoryPreferenceStore>();
  platform::World world(std::move(services));
  scenes::RegisterAll(world);
  if (const auto why = quizdown::UnplayableContent(world.content())) {
    std::fprintf(stderr, "quizdown_sim: %s\n", why->c_str());
    return 1;
  }
  return quizdown::PlayMatchSeries(world, series, stdout, stderr);
}
