#pragma once
#include <cstdint>
#include <string>

namespace app {

// Options shared by the window and every headless command.
struct AppOptions {
  std::string dataDir;     // empty: the user's data folder
  std::string contentDir;  // empty: the content embedded in the binary
  std::uint64_t seed = 0;  // 0: seeded from the clock
  bool verbose = false;
  bool debugAds = false;  // the ad gateway shows placeholder screens instead of finding no network
};

}  // namespace app
