#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "platform/ui/ui_system.h"

namespace app {

struct SimOptions {
  bool listScenes = false;
  std::string scene;
  int rounds = 1;
  int matches = 0;
  double botSkill = 1.0;
  bool botGuesses = false;  // the bot answers at random, whatever botSkill says
  bool randomSkill = false;  // matches: each draws the bot's skill (and now and then guessing) from its seed
  bool check = false;        // matches: check the invariants after every round (always with randomSkill)
  bool hash = false;         // matches: print a hash of every round's events and of the run
  bool resume = false;       // matches: go on from the run saved in --data-dir
  std::string hashTrace;     // matches: write every hashed field to this file
};

struct CheckContentOptions {};

// Answers typed into a question's field, checked as the game would.
struct CheckAnswerOptions {
  std::string question;  // the question's exact text
  std::vector<std::string> typed;
};

// Every level scene (or one) played headless with the bot on a screen of this shape, what is drawn checked
// at fixed moments of each round.
struct CheckLayoutOptions {
  std::string scene;  // empty: every level scene
  int width = 540;    // CSS pixels
  int height = 960;
  platform::SafeAreaInset safeArea;  // canvas units
};

// A build file read into its tree, looked at or changed.
struct BuildFileOptions {
  enum class Action { Print, Get, Set, Append, Remove };
  Action action = Action::Print;
  std::string file;
  std::string path;     // the block, as names joined by "/"
  std::string pattern;  // set, remove: what the line begins with (set) or contains (remove)
  std::string text;     // set: the new line; append: the line to add
  bool inPlace = false;  // save the change to the file instead of printing it
};

// The game in a window, and its two measuring modes.
struct WindowOptions {
  std::string scene;  // empty: the start scene
  int width = 540;    // window units; the framebuffer may have more pixels on high-DPI screens
  int height = 960;
  std::string screenshotPath;  // set: run screenshotAfter seconds at a fixed step, save a PNG, quit
  double screenshotAfter = 2;
  std::string drawnListPath;  // set with a screenshot: what that frame drew, as JSON beside it
  double frameStatsSeconds = 0;  // above 0: play that long, then print the frame statistics
  bool bot = false;              // a bot plays the player's part (set by --bot-skill)
  double botSkill = 1.0;         // its chance of taking the right door
  bool debugOverlay = false;     // draw the debug text overlay
  bool bare = false;             // only clear and swap: the reference for the frame figures
  // Canvas units the screen keeps at its top, bottom, left and right edges (a phone's notch and bars).
  float safeTop = 0, safeBottom = 0, safeLeft = 0, safeRight = 0;
};

// Each returns the process exit code.
int RunHeadless(const AppOptions& options, double seconds, const std::string& scene = "");
// `noWindow` is set when no window could be opened and nothing was measured: the caller runs headless.
int RunWindow(const AppOptions& options, const WindowOptions& window, bool* noWindow);
int RunSim(const AppOptions& options, const SimOptions& sim);
int RunCheckContent(const AppOptions& options);
int RunCheckAnswer(const AppOptions& options, const CheckAnswerOptions& check);
int RunCheckLayout(const AppOptions& options, const CheckLayoutOptions& check);
int RunBuildFile(const BuildFileOptions& options);

}  // namespace app
