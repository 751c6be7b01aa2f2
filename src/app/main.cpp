// The quizdown program: the game in a window, and the headless commands that tests, bots and benchmarks
// drive.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

#include "app/cli/commands.h"
#include "app/cli/option_checks.h"
#include "platform/services/clock.h"
#include "menu/text_size_switch.h"
#include "platform/services/log.h"
#include "state/dip.h"

// Declares the options, parses the command line, settles the values that several options share,
// and then runs one command or the game. stdout's buffering is set first, because setvbuf has to
// come before any output on the stream. Bad usage found here returns 2; otherwise the exit code is
// that of the command, or of the window or headless run.
int main(int argc, char** argv) {
  // Line by line, also into a pipe: a run that is cut off or piped into another program keeps every line.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  app::AppOptions options;
  app::SimOptions sim;
  app::WindowOptions window;
  double headlessSeconds = 10;
  bool noWindow = false;
  // Kept as text and split at the x only after parsing, by check-layout and by the window run,
  // each for itself.
  std::string windowSize = "540x960";

  // The options below are bound to the variables by reference, and parsing writes to a variable
  // only when its option is given. The values the variables start with are therefore the defaults,
  // and the variables must live until parse returns.
  CLI::App cli{"Quizdown: a quiz party game. Without a command it opens the game in a window (or, with no display, "
               "runs it headless)."};
  cli.fallthrough();  // shared options may follow a command: quizdown check-content --content DIR
  cli.set_version_flag("--version", platform::ApplicationVersion(), "Print the version and exit");
  // Has to come before the options are added, since only later ones take it over. It records each
  // variable's value at that moment as the default that --help shows.
  cli.option_defaults()->always_capture_default();
  cli.add_option("--data-dir", options.dataDir, "Folder for saved preferences, scores and analytics (default: the user's data folder)")
      ->check(app::NotEmpty());
  cli.add_option("--content", options.contentDir, "Read content from this folder instead of the embedded copy")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--seed", options.seed, "Seed of the random draws (0: from the clock)")->check(app::Seed());
  cli.add_flag("--verbose", options.verbose, "Show information lines of the log");
  cli.add_flag("--debug-ads", options.debugAds,
               "Plug the debug ad network into the ad gateway: placeholder screens instead of no network (in the window, "
               "keys B, I and R show a banner, an interstitial and a rewarded video)");
  // A local flag rather than the motion setting itself, so that the setting is written only when
  // the option is given.
  bool reducedMotion = false;
  cli.add_flag("--reduced-motion", reducedMotion,
               "Calmer motion for this run (no ripple, softer punches and camera changes, small confetti); not stored");
  std::string textSize;
  cli.add_option("--text-size", textSize, "Text size for this run, over the settings' choice; not stored")
      ->check(CLI::IsMember({"normal", "large", "largest"}));
  cli.add_flag("--no-window", noWindow, "Run headless, without a window");
  cli.add_option("--headless-seconds", headlessSeconds, "Game seconds a run without a window lasts")
      ->check(app::FiniteIn(0.001, 86400));
  // The returned pointer is kept because an option's count() tells, after parsing, whether it was
  // given at all; the value alone cannot show that.
  CLI::Option* windowScene = cli.add_option("--scene", window.scene, "Scene to open instead of the start scene")->check(app::NotEmpty());
  cli.add_option("--window", windowSize, "Window size in window units, WIDTHxHEIGHT")
      ->check(app::WindowSize());
  CLI::Option* screenshot =
      cli.add_option("--screenshot", window.screenshotPath, "Play --after seconds at a fixed 60 frames a second, save the window as this PNG and quit")
          ->check(app::NotEmpty());
  cli.add_option("--after", window.screenshotAfter, "Game seconds before the screenshot")->check(app::FiniteIn(0, 3600))->needs(screenshot);
  cli.add_option("--drawn-list", window.drawnListPath, "Also write what the screenshot's frame drew (kinds, names, boxes) as JSON")
      ->needs(screenshot);
  CLI::Option* frameStats = cli.add_option("--frame-stats", window.frameStatsSeconds,
                                           "Play this many seconds in the window, then print "
                                           "'frames: fps=F mean_ms=M p99_ms=P draws=D' (frame work times, draw calls a frame)")
                                ->check(app::FiniteIn(0.1, 3600));
  // One run cannot be both: a screenshot plays at fixed steps and ends after a set number of
  // frames, while frame statistics need real time.
  screenshot->excludes(frameStats);
  cli.add_flag("--bare-window", window.bare,
               "With --frame-stats: open the same window and only clear and swap it at the same pace (the reference "
               "the frame and start-up figures are read against)")
      ->needs(frameStats);
  // One option carries four numbers, so it is held as text and taken apart after parsing. Left
  // empty, the insets keep the values WindowOptions gives them.
  std::string safeArea;
  cli.add_option("--safe-area", safeArea, "Canvas units the screen keeps at its edges, TOP,BOTTOM,LEFT,RIGHT (as on a phone with a notch)")
      ->check(CLI::Validator(
          [](std::string& value) {
            // Exactly four unsigned numbers, each with one to four digits before an optional
            // fraction: "120,60,0,0" and "12.5,0,0,0" pass, "120,60,0" and "-5,0,0,0" do not. An
            // empty result means valid to CLI11; other text is the error message. The sscanf
            // further down relies on this shape and does not check how many numbers it read.
            return std::regex_match(value, std::regex(R"(\d{1,4}(\.\d+)?(,\d{1,4}(\.\d+)?){3})"))
                       ? std::string()
                       : std::string("expected TOP,BOTTOM,LEFT,RIGHT in canvas units, e.g. 120,60,0,0");
          },
          "T,B,L,R"));
  // The empty default_str takes back the captured default, so --help does not suggest that a bot
  // plays at some skill when the option is left out.
  CLI::Option* botSkill = cli.add_option("--bot-skill", window.botSkill,
                                         "Let a bot play the player's part, taking the right door with this chance "
                                         "(no bot plays without it); the bot keeps a profile of its own unless "
                                         "--data-dir is given")
                              ->check(app::FiniteIn(0, 1))
                              ->default_str("");
  cli.add_flag("--debug-overlay", window.debugOverlay, "Draw the debug text overlay (the steering values, say) in the window");

  CLI::App* simCommand = cli.add_subcommand("sim", "Play scenes or whole matches headless, with a bot in the player's place");
  simCommand->add_flag("--list-scenes", sim.listScenes, "List the registered scenes and their kinds");
  CLI::Option* simScene = simCommand->add_option("--scene", sim.scene, "Scene to play")->check(app::NotEmpty());
  CLI::Option* simRounds = simCommand->add_option("--rounds", sim.rounds, "Rounds of the scene to play")->check(CLI::Range(1, 1000000));
  CLI::Option* simMatches = simCommand->add_option("--matches", sim.matches, "Whole matches to play from the menu")->check(CLI::Range(0, 1000000));
  // Text, because the value may be a number or the word random; it is sorted out after parsing.
  std::string simSkillText;
  CLI::Option* simSkill =
      simCommand->add_option("--bot-skill", simSkillText, "Chance that the bot answers right, or 'random': each match draws its own")
          ->check(app::FiniteInOr(0, 1, "random"));
  simRounds->excludes(simMatches);  // a scene's rounds or whole matches from the menu, not both
  simCommand->add_flag("--bot-guess", sim.botGuesses, "The bot answers at random instead");
  simCommand->add_flag("--check", sim.check,
                       "Check after every round that the match is sound (players left, no question twice, the saved "
                       "preferences load, nothing unexpected in the log); stop at the first fault with how to play it again");
  simCommand->add_flag("--hash", sim.hash, "Print a hash of every round's events and results, and of the whole run");
  simCommand->add_option("--hash-trace", sim.hashTrace, "Write every field the hash reads to this file, one a line (to find where two runs part)")
      ->check(app::NotEmpty());
  simCommand->add_flag("--resume", sim.resume, "Go on with the run saved in --data-dir (its seed and matches played)");
  // --seed, --data-dir and the other shared options may also follow the command.
  simCommand->fallthrough();

  CLI::App* checkCommand = cli.add_subcommand("check-content", "Load every content file, check it and print a summary");
  CLI::App* layoutCommand = cli.add_subcommand(
      "check-layout",
      "Play every level scene (or --scene) headless with the bot at the --window shape and --safe-area, and at fixed moments "
      "of each round check what is drawn: must-read text too small, outside the safe area or drawn over, tap targets "
      "outside it or too small; print each finding and exit 1 if there is any");
  layoutCommand->fallthrough();

  app::CheckAnswerOptions checkAnswer;
  CLI::App* checkAnswerCommand = cli.add_subcommand(
      "check-answer", "Type answers into a question's field as a player would and print whether each is accepted");
  // Neither argument is marked as required, so RunCheckAnswer can be reached with either left out.
  checkAnswerCommand->add_option("QUESTION", checkAnswer.question, "The question's exact text");
  checkAnswerCommand->add_option("TYPED", checkAnswer.typed, "The answers to type, each checked on its own");
  checkAnswerCommand->fallthrough();

  app::BuildFileOptions buildFile;
  CLI::App* buildFileCommand =
      cli.add_subcommand("buildfile", "Read a build file into its tree of blocks and lines; print it, or look at or change a block");
  // Exactly one action must follow; buildfile alone is a parse error and ends with exit code 2.
  buildFileCommand->require_subcommand(1);
  // One row for each action. The three flags say which arguments follow FILE, and the loop below
  // adds them in the order PATH, PATTERN, then the text.
  struct BuildFileAction {
    const char* name;
    const char* help;
    app::BuildFileOptions::Action action;
    bool path, pattern, text;
  };
  const BuildFileAction actions[] = {
      {"print", "Print the file as the editor would save it", app::BuildFileOptions::Action::Print, false, false, false},
      {"get", "Print the lines of the block at PATH (names joined by /)", app::BuildFileOptions::Action::Get, true, false, false},
      {"set", "Give the first line of the block that begins with PATTERN the text VALUE", app::BuildFileOptions::Action::Set, true, true, true},
      {"append", "Add the line TEXT at the end of the block", app::BuildFileOptions::Action::Append, true, false, true},
      {"remove", "Remove the first line of the block that contains PATTERN", app::BuildFileOptions::Action::Remove, true, true, false},
  };
  // The actions all bind to the same buildFile fields. That works because only one of them can be
  // given in a run, so only its arguments are written.
  for (const BuildFileAction& a : actions) {
    CLI::App* command = buildFileCommand->add_subcommand(a.name, a.help);
    command->add_option("FILE", buildFile.file, "The build file")->required();
    if (a.path) command->add_option("PATH", buildFile.path, "The block, e.g. android/defaultConfig")->required();
    if (a.pattern) command->add_option("PATTERN", buildFile.pattern, "What the line begins with or contains")->required();
    // The same field under two names: set takes PATH PATTERN VALUE, while append, which has no
    // pattern, takes PATH TEXT.
    if (a.text) command->add_option(a.pattern ? "VALUE" : "TEXT", buildFile.text, "The line's new text")->required();
    if (a.action != app::BuildFileOptions::Action::Print && a.action != app::BuildFileOptions::Action::Get)
      command->add_flag("--in-place", buildFile.inPlace, "Save the change to FILE (atomically) instead of printing it");
    // The action is captured by value because the callback runs during parse, when the loop
    // variable is gone. It is what records which action was chosen.
    command->callback([&buildFile, action = a.action] { buildFile.action = action; });
  }

  try {
    // Requests for help and for the version arrive as exceptions derived from ParseError, so they
    // have to be caught before it. They print their text and return 0; caught as a ParseError they
    // would be reported as bad usage with code 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "quizdown: %s (see quizdown --help)\n", e.what());
    return 2;
  }

  // Being given is what counts, not the value: --bot-skill 0 still puts a bot in the player's
  // place, one with no chance of choosing right on purpose.
  window.bot = botSkill->count() > 0;
  // Options given before the command count for it too: `quizdown --bot-skill 0 sim ...` plays at skill 0.
  if (window.bot && simSkill->count() == 0) sim.botSkill = window.botSkill;
  // The command's own --bot-skill wins over one given before it: `quizdown --bot-skill 0.2 sim
  // --bot-skill 0.7` plays at 0.7. With random, botSkill keeps its earlier value and randomSkill
  // is set.
  if (simSkill->count() > 0) {
    sim.randomSkill = simSkillText == "random";
    if (!sim.randomSkill) sim.botSkill = std::stod(simSkillText);
  }
  // In the same way, a --scene given before sim is used only when sim has none of its own.
  if (windowScene->count() > 0 && simScene->count() == 0) sim.scene = window.scene;
  if (!safeArea.empty())
    std::sscanf(safeArea.c_str(), "%f,%f,%f,%f", &window.safeTop, &window.safeBottom, &window.safeLeft, &window.safeRight);
  platform::Log::SetVerbose(options.verbose);
  // These settings for the run are made before any command starts, so they hold for the commands
  // as well as for the window.
  if (reducedMotion) quizdown::DIP::Motion::reducedForRun = true;
  if (!textSize.empty()) quizdown::DIP::TextSize::forRun = quizdown::TextSizeSwitch::SizeNamed(textSize);
  // The commands are tested in a fixed order and each test returns, so if a command line named
  // two, only the first one tested would run.
  if (simCommand->parsed()) return app::RunSim(options, sim);
  if (checkCommand->parsed()) return app::RunCheckContent(options);
  if (checkAnswerCommand->parsed()) return app::RunCheckAnswer(options, checkAnswer);
  if (layoutCommand->parsed()) {
    app::CheckLayoutOptions layout;
    layout.scene = window.scene;
    // With the default "540x960" the x is at index 3, which gives a width of 540 and a height of
    // 960. The window run below splits the text in the same way.
    const auto x = windowSize.find('x');
    layout.width = std::stoi(windowSize.substr(0, x));
    layout.height = std::stoi(windowSize.substr(x + 1));
    layout.safeArea = {window.safeTop, window.safeBottom, window.safeLeft, window.safeRight};
    return app::RunCheckLayout(options, layout);
  }
  if (buildFileCommand->parsed()) return app::RunBuildFile(buildFile);
  const bool measuring = !window.screenshotPath.empty() || window.frameStatsSeconds > 0;
  // Caught here as bad usage, because the headless run has neither a picture nor frame times to
  // give.
  if (noWindow && measuring) {
    std::fprintf(stderr, "quizdown: --screenshot and --frame-stats need the window; drop --no-window\n");
    return 2;
  }
  if (!noWindow) {
    const auto x = windowSize.find('x');
    window.width = std::stoi(windowSize.substr(0, x));
    window.height = std::stoi(windowSize.substr(x + 1));
    // RunWindow sets this when no window could be opened and nothing was being measured. Its
    // return value is then 0 but does not stand for a finished run, so control goes on to the
    // headless one.
    bool fellBack = false;
    const int code = app::RunWindow(options, window, &fellBack);
    if (!fellBack) return code;
  }
  // Reached through --no-window or after a fall back. Only the shared options, the length and the
  // scene are passed on.
  return app::RunHeadless(options, headlessSeconds, window.scene);
}
