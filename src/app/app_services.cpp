#include "app/app_services.h"

#include <chrono>

#include "platform/services/file_preference_store.h"
#include "platform/services/file_system.h"
#include "platform/services/log.h"

namespace app {

platform::Services MakeDesktopServices(const AppOptions& options, std::string* dataDirUsed) {
  const std::string dataDir = options.dataDir.empty() ? platform::DefaultDataDirectory() : options.dataDir;
  std::string error;
  if (!platform::CreateDirectories(dataDir, &error)) platform::Log::Warning("Data folder unavailable: " + error);
  if (dataDirUsed) *dataDirUsed = dataDir;

  platform::Services services;
  services.prefs = std::make_unique<platform::FilePreferenceStore>(dataDir + "/prefs.json");
  const std::uint64_t seed = options.seed != 0
                                 ? options.seed
                                 : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  services.random = std::make_unique<platform::Random>(seed);
  services.leaderboard = std::make_unique<platform::LocalLeaderboard>(dataDir + "/leaderboard.json");
  services.analytics = std::make_unique<platform::Analytics>(dataDir + "/analytics.jsonl");
  services.debugAdNetwork = options.debugAds;
  services.content = options.contentDir.empty() ? platform::ContentStore::Embedded()
                                                : platform::ContentStore::FromDirectory(options.contentDir);
  services.haptics.SetDevice([](platform::HapticKind kind, bool) {
    platform::Log::Info(std::string("Haptic: ") + platform::HapticKindName(kind));
  });
  return services;
}

}  // namespace app
