#pragma once
#include <memory>

#include "platform/services/analytics.h"
#include "platform/services/clock.h"
#include "platform/services/content_store.h"
#include "platform/services/data_folder_lock.h"
#include "platform/services/disk_writer.h"
#include "platform/services/haptics.h"
#include "platform/services/leaderboard.h"
#include "platform/services/preference_store.h"
#include "platform/services/random.h"
#include "platform/services/sound.h"

namespace platform {

// The outside world as the game sees it. The app fills it with real implementations, tests with doubles.
struct Services {
  // Held for as long as the services that write the data folder; first, so it is released after them.
  std::unique_ptr<DataFolderLock> dataFolderLock;
  // Takes the stores' writes off the frame thread; the world hands back their outcomes every frame. The
  // stores that write share it, so it is there until the last of them has gone.
  std::shared_ptr<DiskWriter> diskWriter = std::make_shared<DiskWriter>();
  std::unique_ptr<PreferenceStore> prefs = std::make_unique<MemoryPreferenceStore>();
  std::unique_ptr<Random> random = std::make_unique<Random>();
  std::unique_ptr<Clock> clock = std::make_unique<Clock>();
  std::unique_ptr<Leaderboard> leaderboard = std::make_unique<LocalLeaderboard>();
  std::unique_ptr<Analytics> analytics = std::make_unique<Analytics>();
  ContentStore content = ContentStore::Embedded();
  Haptics haptics;
  // Records what is asked for; the app puts in the mixing one where sound is heard or written.
  std::unique_ptr<Sound> sound = std::make_unique<Sound>();
  // The ad gateway answers with placeholder screens instead of finding no ad network (for trying it out).
  bool debugAdNetwork = false;
};

}  // namespace platform
