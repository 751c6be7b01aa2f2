#pragma once
#include <cstdint>
#include <string>

#include "app/app_options.h"

namespace app {

struct SimOptions {
  bool listScenes = false;
  std::string scene;
  int rounds = 1;
  int matches = 0;
  double botSkill = 1.0;
};

struct CheckContentOptions {};

// Each returns the process exit code.
int RunHeadless(const AppOptions& options, double seconds);
int RunSim(const AppOptions& options, const SimOptions& sim);
int RunCheckContent(const AppOptions& options);

}  // namespace app
