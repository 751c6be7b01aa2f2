// The quizdown program: the game, and the headless commands that tests, bots and benchmarks drive.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/cli/commands.h"
#include "platform/services/clock.h"
#include "platform/services/log.h"

int main(int argc, char** argv) {
  app::AppOptions options;
  app::SimOptions sim;
  double headlessSeconds = 10;

  CLI::App cli{"Quizdown: a quiz party game. Without a command it starts the game."};
  cli.fallthrough();  // shared options may follow the command: quizdown check-content --content DIR
  cli.set_version_flag("--version", platform::ApplicationVersion(), "Print the version and exit");
  cli.option_defaults()->always_capture_default();
  cli.add_option("--data-dir", options.dataDir, "Folder for saved preferences, scores and analytics (default: the user's data folder)");
  cli.add_option("--content", options.contentDir, "Read content from this folder instead of the embedded copy")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--seed", options.seed, "Seed of the random draws (0: from the clock)");
  cli.add_flag("--verbose", options.verbose, "Show information lines of the log");
  cli.add_option("--headless-seconds", headlessSeconds, "Game seconds a run without a window lasts")
      ->check(CLI::PositiveNumber);

  CLI::App* simCommand = cli.add_subcommand("sim", "Play scenes or whole matches headless, with a bot in the player's place");
  simCommand->add_flag("--list-scenes", sim.listScenes, "List the registered scenes and their kinds");
  simCommand->add_option("--scene", sim.scene, "Scene to play");
  simCommand->add_option("--rounds", sim.rounds, "Rounds of the scene to play")->check(CLI::PositiveNumber);
  simCommand->add_option("--matches", sim.matches, "Whole matches to play from the menu")->check(CLI::NonNegativeNumber);
  simCommand->add_option("--bot-skill", sim.botSkill, "Chance that the bot answers right")->check(CLI::Range(0.0, 1.0));

  CLI::App* checkCommand = cli.add_subcommand("check-content", "Load every content file, check it and print a summary");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "quizdown: %s (see quizdown --help)\n", e.what());
    return 2;
  }

  platform::Log::SetVerbose(options.verbose);
  if (simCommand->parsed()) return app::RunSim(options, sim);
  if (checkCommand->parsed()) return app::RunCheckContent(options);
  return app::RunHeadless(options, headlessSeconds);
}
