/*
 * Puts together the services a desktop game runs on. MakeDesktopServices settles the data folder
 * and whether this process may save, then passes that decision to MakeLocalServices, which builds
 * the disk writer and the services that need no lock of their own. The preference store is added
 * afterwards, since it shares the same writer as the leaderboard and analytics.
 */
#include "app/app_services.h"

#include <chrono>

#include "platform/services/data_folder_lock.h"
#include "platform/services/file_preference_store.h"
#include "platform/services/file_system.h"
#include "platform/services/log.h"
#include "state/dip.h"

namespace app {

platform::Services MakeDesktopServices(const AppOptions& options, std::string* dataDirUsed,
                                       const std::function<void(const std::string& dataDir)>& beforeLoading) {
  const std::string dataDir = options.dataDir.empty() ? platform::DefaultDataDirectory() : options.dataDir;
  // Reported before the folder is checked, so the caller learns the path even when nothing can be
  // saved there.
  if (dataDirUsed) *dataDirUsed = dataDir;
  bool saving = false;
  std::unique_ptr<platform::DataFolderLock> lock;
  if (const std::optional<std::string> what = platform::NotAFolder(dataDir)) {
    // It will not become a folder while the game runs: told once, and no save tries it.
    platform::Log::Warning("The data folder " + dataDir + " is " + *what + "; playing without saving.");
  } else {
    std::string error;
    // A failure here is only logged; the lock's state below still decides about saving.
    if (!platform::CreateDirectories(dataDir, &error)) platform::Log::Warning("Data folder unavailable: " + error);
    // Two games on one folder would each write over the other's progress: the second plays without saving.
    lock = std::make_unique<platform::DataFolderLock>(dataDir);
    // Only a lock held by another process turns saving off; Unavailable leaves it on.
    saving = lock->state() != platform::DataFolderLock::State::HeldElsewhere;
    if (!saving) {
      const std::string who = lock->holder() > 0 ? " (process " + std::to_string(lock->holder()) + ")" : "";
      platform::Log::Warning("Another Quizdown" + who + " is using the data folder " + dataDir +
                             "; this one plays without saving.");
    } else if (lock->state() == platform::DataFolderLock::State::Unavailable) {
      platform::Log::Info("No lock could be taken on the data folder " + dataDir + "; saving without one.");
    }
  }

  // Runs once the lock question is settled and before any store is constructed on the folder's
  // files. It is skipped when this process does not save, so nothing later may depend on it having
  // run.
  if (saving && beforeLoading) beforeLoading(dataDir);
  // The check has to be taken from the lock before the next line moves it away and leaves `lock`
  // null. Without a usable folder there is no lock, and the check is null.
  platform::Services services = MakeLocalServices(options, dataDir, saving, lock ? lock->Check() : nullptr);
  // The services take ownership, because a lock left in this function would be destroyed on
  // return.
  services.dataFolderLock = std::move(lock);
  auto prefs = std::make_unique<platform::FilePreferenceStore>(dataDir + "/" + kPrefsFile, quizdown::PrefKeys::Rules(),
                                                               saving, services.diskWriter);
  services.prefs = std::move(prefs);
  // The haptic device here only logs the kind of each haptic and ignores the second argument.
  services.haptics.SetDevice([](platform::HapticKind kind, bool) {
    platform::Log::Info(std::string("Haptic: ") + platform::HapticKindName(kind));
  });
  return services;
}

platform::Services MakeLocalServices(const AppOptions& options, const std::string& dataDir, bool saving,
                                     platform::DiskWriter::FolderCheck folderCheck) {
  platform::Services services;
  // A scratch folder goes with its run: what is written there need not outlast a power cut.
  services.diskWriter = std::make_shared<platform::DiskWriter>(options.scratchDataDir ? platform::Durability::RenamedOnly
                                                                                      : platform::Durability::Synced);
  // Set before the writer is handed to any store, so that no write of theirs is queued ahead of
  // it.
  services.diskWriter->SetFolderCheck(std::move(folderCheck));
  const std::uint64_t seed = options.seed != 0
                                 ? options.seed
                                 : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  services.random = std::make_unique<platform::Random>(seed);
  // The path is given even when saving is off, as the flag carries the decision; analytics is told
  // by an empty path instead.
  auto leaderboard = std::make_unique<platform::LocalLeaderboard>(dataDir + "/" + kLeaderboardFile, saving, services.diskWriter);
  services.leaderboard = std::move(leaderboard);
  // Events of a process that may not save are kept in memory only.
  services.analytics = std::make_unique<platform::Analytics>(saving ? dataDir + "/" + kAnalyticsFile : "",
                                                              platform::Analytics::kMaxFileBytes, services.diskWriter);
  services.debugAdNetwork = options.debugAds;
  services.content = options.contentDir.empty() ? platform::ContentStore::Embedded()
                                                : platform::ContentStore::FromDirectory(options.contentDir);
  return services;
}

}  // namespace app
