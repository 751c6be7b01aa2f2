#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

// Options shared by the window and every headless command.
struct AppOptions {
  std::string dataDir;     // empty: the user's data folder
  bool scratchDataDir = false;  // dataDir is a temporary folder of this run's own: its writes are not synced
  std::string contentDir;  // empty: the content embedded in the binary
  std::uint64_t seed = 0;  // 0: seeded from the clock
  bool verbose = false;
  bool debugAds = false;  // the ad gateway shows placeholder screens instead of finding no network
  // Sound and music switched for this run only, whatever the stored settings say (unset: as stored).
  std::optional<bool> sound, music;
  std::string audioOut;  // set: the mix is also written to this WAV file
};

}  // namespace app
